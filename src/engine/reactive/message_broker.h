#pragma once

#include "engine/base/launch.h"
#include "engine/reactive/signal.h"

/// Publish and subscribe across the whole launch, keyed by the exact type of the message.
namespace engine::MessageBroker {

template <class Message>
struct Channel : Signal<const Message&> {};

template <class Message>
const Signal<const Message&>& Receive() {
    return PerLaunch<Channel<Message>>();
}

template <class Message>
void Publish(const Message& message) {
    PerLaunch<Channel<Message>>().Emit(message);
}

}  // namespace engine::MessageBroker
