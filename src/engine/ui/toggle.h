#pragma once

#include "engine/reactive/signal.h"
#include "engine/ui/control.h"

namespace engine {

/// A switch that a click flips.
class Toggle : public Control {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    /// Shown only while the toggle is on. Optional.
    Ref<SceneObject> OnMark;
    /// Of the toggles below this transform that name it, such as tabs, only one is on, and a click
    /// does not turn it off. Optional.
    Ref<Transform> Group;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool isOn);

    const Signal<bool>& Changed() const { return changed_; }

protected:
    void HandleCreated() override;
    void HandleClicked() override;

private:
    void ShowState() const;

    bool isOn_ = false;
    Signal<bool> changed_;
};

}  // namespace engine
