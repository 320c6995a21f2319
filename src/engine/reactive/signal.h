#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/log/log.h"
#include "engine/reactive/subscription.h"

namespace engine {

namespace detail {

/// The part of `Signal` that does not depend on its arguments.
class Subscribers {
public:
    using List = std::vector<std::shared_ptr<Connection>>;

    Subscription Add(std::shared_ptr<Connection> connection);
    void Clear();

    /// A list is never changed once handed out, so a delivery can walk it without the lock.
    std::shared_ptr<const List> Snapshot() const;

private:
    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_;
};

}  // namespace detail

/// An event with any number of handlers, called in the order of subscription on the thread that
/// emits. Any thread may subscribe and unsubscribe, also during a delivery: a handler added then
/// waits for the next one, and a handler removed then is not called. A handler's exception is
/// logged and the delivery goes on. Through a `const Signal&` one can listen but not emit.
template <class... Args>
class Signal {
public:
    /// `handler` takes the signal's arguments, or none.
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        if constexpr (std::invocable<Handler&, Args...>) {
            return Add(std::move(handler));
        } else {
            return Add([handler = std::move(handler)](Args...) mutable { handler(); });
        }
    }

    void Emit(Args... arguments) {
        const auto list = subscribers_.Snapshot();
        if (!list) {
            return;
        }
        for (const auto& connection : *list) {
            if (connection->IsLive()) {
                Guarded([&] { static_cast<Slot&>(*connection).Handler(arguments...); });
            }
        }
    }

    /// Ends every subscription.
    void Clear() { subscribers_.Clear(); }

private:
    struct Slot : Connection {
        std::function<void(Args...)> Handler;
    };

    Subscription Add(std::function<void(Args...)> handler) const {
        auto slot = std::make_shared<Slot>();
        slot->Handler = std::move(handler);
        return subscribers_.Add(std::move(slot));
    }

    mutable detail::Subscribers subscribers_;
};

/// A signal that can end: after `Complete` it delivers nothing more.
template <class... Args>
class Subject : public Signal<Args...> {
public:
    const Signal<>& Completed() const { return completed_; }

    void Emit(Args... arguments) {
        if (!isCompleted_) {
            Signal<Args...>::Emit(arguments...);
        }
    }

    void Complete() {
        if (!std::exchange(isCompleted_, true)) {
            this->Clear();
            completed_.Emit();
        }
    }

private:
    Signal<> completed_;
    bool isCompleted_ = false;
};

}  // namespace engine
