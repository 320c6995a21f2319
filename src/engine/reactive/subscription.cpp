/*
 * Ends subscriptions through weak links, so disposing of one whose source is gone does nothing.
 */
#include "engine/reactive/subscription.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // Without this check, assigning a subscription to itself would end it.
    if (this != &other) {
        Dispose();
        connection_ = std::move(other.connection_);
    }
    return *this;
}

bool Subscription::IsLive() const {
    const auto connection = connection_.lock();
    return connection && connection->IsLive();
}

void Subscription::Dispose() {
    // The link is emptied first, so a second call finds nothing to end.
    if (const auto connection = std::exchange(connection_, {}).lock()) {
        connection->End();
    }
}

void Subscription::AddTo(CompositeDisposable& owner) && {
    owner.Add(std::move(*this));
}

void CompositeDisposable::Add(Subscription subscription) {
    // Timers that have fired would otherwise pile up in a long-lived owner.
    if (subscriptions_.size() == subscriptions_.capacity()) {
        std::erase_if(subscriptions_, [](const Subscription& held) { return !held.IsLive(); });
    }
    // With 4 held at a capacity of 4 and one of them ended, the sweep leaves 3, and this fits
    // without growing.
    subscriptions_.push_back(std::move(subscription));
}

}  // namespace engine
