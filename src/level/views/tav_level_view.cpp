/*
 * Connects one level button to its callback and shows its number.
 */
#include "level/views/tav_level_view.h"

namespace Korvane::HyperCasual::Presentation::View {

void TavLevelView::Describe(engine::TypeBuilder<TavLevelView>& type) {
    type.Field("btn", &TavLevelView::button_).Field("txtValue", &TavLevelView::label_);
}

void TavLevelView::Initialize(std::function<void()> onOpen) {
    if (onOpen) {
        // Subscriptions add up: initializing twice makes each click call both callbacks.
        button_->Clicked().Subscribe(std::move(onOpen)).AddTo(Lifetime());
    }
}

void TavLevelView::SetValue(int value) {
    value_ = value;
    // Index 0 reads "1"; the wider type keeps the addition from overflowing.
    label_->SetText(std::to_string(std::int64_t{value} + 1));
}

}  // namespace Korvane::HyperCasual::Presentation::View
