#pragma once

#include "core/messaging/kor_message_bus.h"
#include "level/events/tav_level_events.h"

namespace Korvane::Pellora::Core::Events {

/// The game's own messages.
struct TavCoreEvents {
    struct OnCollectibleCollected : HyperCasual::Events::TavBaseEvent {};
    /// The shown table is full.
    struct OnTableLevelUp : HyperCasual::Events::TavBaseEvent {};
    /// A knock-off left the shown table empty.
    struct OnTableLevelDown : HyperCasual::Events::TavBaseEvent {};
    /// Also sent with an unchanged balance, to refresh the counter.
    struct OnMoneyAdded : HyperCasual::Events::TavBaseEvent {};
    struct OnMoneyDecreased : HyperCasual::Events::TavBaseEvent {};
    struct OnDamageUpgraded : HyperCasual::Events::TavBaseEvent {};
    struct OnBeadCountUpgraded : HyperCasual::Events::TavBaseEvent {};
};

}  // namespace Korvane::Pellora::Core::Events

namespace Korvane::Pellora {

namespace KorMessageBus = Reactive::KorMessageBus;
using Core::Events::TavCoreEvents;
using HyperCasual::Level::Events::TavLevelEvents;

}  // namespace Korvane::Pellora
