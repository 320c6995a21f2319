#pragma once

namespace playtest {

enum class LevelPhase { Loading, StartScreen, Run, EndPanel };

/// What the player sees of the level that is loaded, if one is.
LevelPhase CurrentPhase();

}  // namespace playtest
