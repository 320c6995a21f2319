#pragma once

#include <optional>

#include "engine/math/math.h"

namespace Korvane::Events {

/// The base of everything that travels on the message bus.
struct KorBaseEvent {};

}  // namespace Korvane::Events

namespace Korvane::Engine::Events {

/// The base of every message of the frameworks and the game.
struct KorBaseEngineEvent : Korvane::Events::KorBaseEvent {};

struct KorGameIsStartedEvent : KorBaseEngineEvent {};
struct KorTimeIsUpEvent : KorBaseEngineEvent {};

namespace Scenario {

struct KorScenarioEvent : KorBaseEngineEvent {
    int NextScene = 0;

protected:
    KorScenarioEvent() = default;
};

struct KorScenarioFailedEvent : KorScenarioEvent {
    KorScenarioFailedEvent() = default;
};

struct KorScenarioSucceededEvent : KorScenarioEvent {
    KorScenarioSucceededEvent() = default;

    std::optional<engine::Vec3> Position;
};

}  // namespace Scenario

}  // namespace Korvane::Engine::Events
