#pragma once

#include "core/messaging/kor_events.h"

namespace Korvane::HyperCasual::Events {

/// The base of the level framework's messages and of a game's own.
struct TavBaseEvent : Engine::Events::KorBaseEngineEvent {};

}  // namespace Korvane::HyperCasual::Events
