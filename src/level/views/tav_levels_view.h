#pragma once

#include <functional>
#include <vector>

#include "engine/async/routine.h"
#include "engine/ui/scroll_snap.h"
#include "level/views/tav_level_view.h"

namespace Korvane::HyperCasual::Presentation::View {

/// The level select: a strip with an entry for each level.
class TavLevelsView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TavLevelsView>& type);

    int LevelCount = 0;
    int UnlockedMaxLevelIndex = 0;
    std::vector<engine::Ref<TavLevelView>> Levels;

    /// Fills the strip, and soon scrolls it to the last level that is unlocked. `onOpenLevel` may
    /// be empty.
    void Initialize(int unlockedMaxLevelIndex, int levelCount,
                    std::function<void(int)> onOpenLevel);

private:
    engine::Routine ScrollToUnlockedMaxLevel();

    engine::Ref<engine::Template> templateLevelView_;
    engine::Ref<engine::ScrollSnap> scrollSnap_;
    /// Opens the level in the middle. Optional.
    engine::Ref<engine::Button> btnOpenLevel_;
};

}  // namespace Korvane::HyperCasual::Presentation::View
