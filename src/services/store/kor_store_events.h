#pragma once

#include "core/messaging/kor_events.h"

namespace Korvane::Store::Events {

struct KorStoreEvents {
    /// Asks the rate-us panel to show.
    struct OnOpenRateUs : Engine::Events::KorBaseEngineEvent {};
};

}  // namespace Korvane::Store::Events
