#pragma once

#include <functional>
#include <utility>

#include "core/messaging/kor_message_bus.h"
#include "engine/scene/transform.h"

namespace Korvane::Pellora {

/// A component whose subscriptions begin when it starts, and end with its timers when it is
/// destroyed.
class GameComponent : public engine::Component {
protected:
    GameComponent() = default;

    void HandleStarted() override { RegisterEventHandlers(); }
    void HandleDestroyed() override { UnRegisterEventHandlers(); }

    virtual void RegisterEventHandlers() {}
    virtual void UnRegisterEventHandlers() { disposables_.Clear(); }

    engine::CompositeDisposable& Disposables() { return disposables_; }

    template <class Message, class Handler>
    void Subscribe(Handler handler) {
        Reactive::KorMessageBus::OnEvent<Message>()
            .Subscribe(std::move(handler))
            .AddTo(disposables_);
    }

    /// In game time. The call still comes while the object is inactive.
    void After(float seconds, std::function<void()> callback);

private:
    engine::CompositeDisposable disposables_;
};

}  // namespace Korvane::Pellora
