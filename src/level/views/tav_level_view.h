#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Korvane::HyperCasual::Presentation::View {

/// One entry of the level select.
class TavLevelView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TavLevelView>& type);

    /// Has each click call `onOpen`, which may be empty.
    void Initialize(std::function<void()> onOpen);

    /// The level's index. The label counts from 1.
    int Value() const { return value_; }
    void SetValue(int value);

    void Open() { button_->Click(); }
    void Lock() { button_->SetInteractable(false); }
    void UnLock() { button_->SetInteractable(true); }

private:
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Text> label_;
    int value_ = 0;
};

}  // namespace Korvane::HyperCasual::Presentation::View
