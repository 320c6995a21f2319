#pragma once

#include <utility>

#include "core/messaging/kor_message_bus.h"
#include "engine/scene/component.h"

namespace Korvane {

/// Has `handler` hear each `Message` on the bus until `owner` is destroyed.
template <class Message, class Handler>
void Listen(engine::Component& owner, Handler handler) {
    Reactive::KorMessageBus::OnEvent<Message>()
        .Subscribe(std::move(handler))
        .AddTo(owner.Lifetime());
}

}  // namespace Korvane
