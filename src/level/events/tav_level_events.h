#pragma once

#include <optional>

#include "engine/base/time.h"
#include "engine/math/math.h"
#include "level/events/tav_base_event.h"
#include "level/level/tav_level_scene.h"

namespace Korvane::HyperCasual::Level::Events {

struct TavLevelEventBase : HyperCasual::Events::TavBaseEvent {
    /// When present, an end view waits this long instead of its own delay.
    std::optional<engine::TimeSpan> ShowViewDelaySeconds;
};

/// Everything that the framework and a game tell each other about the life of a level.
struct TavLevelEvents final {
    struct OnStart : TavLevelEventBase {};

    struct OnSuccess : TavLevelEventBase {
        /// When absent, the scene's effects play where they stand.
        std::optional<engine::Vec3> EffectsPlayerPosition;
    };

    struct OnFail : TavLevelEventBase {};

    /// Follows a success or a fail.
    struct OnEnd : TavLevelEventBase {};

    struct OnLoad : TavLevelEventBase {
        Model::TavLevelScene LevelScene;
    };

    struct OnUnLoad : TavLevelEventBase {
        Model::TavLevelScene LevelScene;
    };

    /// Asks for the next level scene.
    struct OnLoadNext : TavLevelEventBase {};

    /// Asks for the current level scene again.
    struct OnRestart : TavLevelEventBase {};
};

}  // namespace Korvane::HyperCasual::Level::Events
