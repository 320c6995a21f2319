/*
 * Works out the phase by tests whose order matters: a missing level comes first, then success,
 * which outranks the game panel, and last the panel's active flag, which tells a run from the
 * start screen.
 */
#include "bots/level_phase.h"

#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/ui/ui_manager.h"

namespace playtest {

LevelPhase CurrentPhase() {
    const auto managers = Korvane::Pellora::Singleton::Instance();
    if (!managers || managers->LevelManager()->ActiveLevelIndex() == 0) {
        return LevelPhase::Loading;
    }
    if (managers->LevelManager()->IsSuccess) {
        return LevelPhase::EndPanel;
    }
    const bool isRunning = managers->UIManager()->gamePanel->GetSceneObject().ActiveSelf();
    return isRunning ? LevelPhase::Run : LevelPhase::StartScreen;
}

}  // namespace playtest
