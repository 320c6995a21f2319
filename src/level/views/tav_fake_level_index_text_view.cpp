/*
 * Writes the stored level index into a label as it fades in, and can hide the view again after a
 * set time.
 */
#include "level/views/tav_fake_level_index_text_view.h"

#include "engine/async/timers.h"
#include "engine/base/text_format.h"
#include "level/level/tav_level_info_service.h"

namespace Korvane::HyperCasual::Presentation::View {

void TavFakeLevelIndexTextView::Describe(engine::TypeBuilder<TavFakeLevelIndexTextView>& type) {
    type.Base<TavBaseView>()
        .Field("textFormat", &TavFakeLevelIndexTextView::TextFormat)
        .Field("durationToHide", &TavFakeLevelIndexTextView::DurationToHide)
        .Field("txtFakeLevelIndex", &TavFakeLevelIndexTextView::FakeLevelIndexText);
}

int TavFakeLevelIndexTextView::FakeLevelIndex() const {
    const auto stored = HyperCasual::Level::StoredLevelInfo::Read();
    // With nothing stored the index is 0, which shows as "Level 1".
    return stored ? stored->FakeLevelIndex : 0;
}

void TavFakeLevelIndexTextView::Show() {
    // Widened before adding 1, so the largest int does not overflow.
    SetText(engine::Format(TextFormat, std::int64_t{FakeLevelIndex()} + 1));
    TavBaseView::Show();
    if (DurationToHide > 0.0f) {
        // Replaces the timer of an earlier show, so the time counts from the latest one.
        hideDisposable_ = engine::Timer(DurationToHide, [this] { Hide(); });
    }
}

void TavFakeLevelIndexTextView::Hide() {
    TavBaseView::Hide();
    // Stops a pending timer from hiding a later show too early.
    hideDisposable_.Dispose();
}

void TavFakeLevelIndexTextView::SetText(std::string text) {
    FakeLevelIndexText->SetText(std::move(text));
}

}  // namespace Korvane::HyperCasual::Presentation::View
