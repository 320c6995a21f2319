#pragma once

#include "core/messaging/kor_events.h"

namespace Korvane::Engine::Monetization::Ads::Events {

struct KorAdsEvents {
    /// A provider's `IsInitialized` has changed.
    struct OnInitialized : Engine::Events::KorBaseEngineEvent {};
};

}  // namespace Korvane::Engine::Monetization::Ads::Events
