/*
 * Builds the level select strip, one entry per level, and after a short delay scrolls it to the
 * last unlocked one. Initialize stores both numbers first, because the loop and the delayed
 * routine read them from the members. The button and the entries end in the same callback, which
 * receives a level index.
 */
#include "level/views/tav_levels_view.h"

namespace Korvane::HyperCasual::Presentation::View {

namespace {

constexpr float kScrollDelaySeconds = 0.5f;

}  // namespace

void TavLevelsView::Describe(engine::TypeBuilder<TavLevelsView>& type) {
    type.Field("templateLevelView", &TavLevelsView::templateLevelView_)
        .Field("scrollSnap", &TavLevelsView::scrollSnap_)
        .Field("btnOpenLevel", &TavLevelsView::btnOpenLevel_);
}

void TavLevelsView::Initialize(int unlockedMaxLevelIndex, int levelCount,
                               std::function<void(int)> onOpenLevel) {
    LevelCount = levelCount;
    UnlockedMaxLevelIndex = unlockedMaxLevelIndex;
    // Makes the empty check once, for the button and the entries alike.
    const auto open = [onOpenLevel = std::move(onOpenLevel)](int index) {
        if (onOpenLevel) {
            onOpenLevel(index);
        }
    };

    if (btnOpenLevel_) {
        btnOpenLevel_->Clicked()
            .Subscribe([this, open] { open(scrollSnap_->CenteredPanel()); })
            .AddTo(Lifetime());
    }
    for (int i = 0; i < LevelCount; ++i) {
        const auto level =
            scrollSnap_->AddToBack(*templateLevelView_)->GetComponent<TavLevelView>();
        level->Initialize([open, i] { open(i); });
        level->SetValue(i);
        Levels.push_back(level);
        // The unlocked index is inclusive: with index 2 and five levels, entries 0 to 2 stay open
        // while 3 and 4 are locked.
        if (i > UnlockedMaxLevelIndex) {
            level->Lock();
        }
    }
    engine::StartRoutine(*this, ScrollToUnlockedMaxLevel());
}

engine::Routine TavLevelsView::ScrollToUnlockedMaxLevel() {
    co_await engine::Delay(kScrollDelaySeconds);
    scrollSnap_->GoToPanel(UnlockedMaxLevelIndex);
}

}  // namespace Korvane::HyperCasual::Presentation::View
