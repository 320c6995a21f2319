#pragma once

#include <concepts>

#include "core/messaging/kor_events.h"
#include "engine/reactive/message_broker.h"

/// The one channel between components that do not know each other. Messages are keyed by their
/// exact class, and are neither queued nor replayed.
namespace Korvane::Reactive::KorMessageBus {

/// Returns once every subscriber of `T` has had the message, in the order they subscribed.
template <std::derived_from<Events::KorBaseEvent> T>
void Publish(const T& message = T()) {
    engine::MessageBroker::Publish<T>(message);
}

template <std::derived_from<Events::KorBaseEvent> T>
const engine::Signal<const T&>& OnEvent() {
    return engine::MessageBroker::Receive<T>();
}

}  // namespace Korvane::Reactive::KorMessageBus
