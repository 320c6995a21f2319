#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// What buttons and toggles share. A control is pressed through the graphics at and below its
/// object, which darken while it is down.
class Control : public Component, public PointerHandler {
public:
    static void Describe(TypeBuilder<Control>& type);

    /// Shown only while the control is locked. Optional.
    Ref<SceneObject> LockedMark;

    /// A control that is not interactable is locked: it turns grey and does not react.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// Whether it is enabled, and neither it nor a canvas group above it is locked.
    bool CanBeUsed() const;

    bool IsPressed() const { return isPressed_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    virtual void HandleClicked() = 0;

    void HandleCreated() override;
    void HandleDisabled() override;

private:
    void ShowLock() const;

    bool interactable_ = true;
    bool isPressed_ = false;
};

}  // namespace engine
