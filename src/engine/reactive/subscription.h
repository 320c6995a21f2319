#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class CompositeDisposable;

/// The link between a source of callbacks and one subscriber. Any thread may end it.
class Connection {
public:
    virtual ~Connection() = default;

    bool IsLive() const { return isLive_.load(std::memory_order_acquire); }
    void End() { isLive_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> isLive_ = true;
};

/// Keeps a handler, timer or stream going, and ends it when destroyed or assigned to. A handler
/// may therefore capture `this` if the same object keeps the subscription.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Connection> connection)
        : connection_(std::move(connection)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Dispose(); }

    /// False once disposed, and once a one-shot timer has fired.
    bool IsLive() const;

    void Dispose();

    /// Hands the subscription to `owner`, to end with it.
    void AddTo(CompositeDisposable& owner) &&;

    /// Lets the subscription run for as long as its source does.
    void Detach() && { connection_.reset(); }

private:
    std::weak_ptr<Connection> connection_;
};

/// Holds at most one subscription: assigning another ends the one before.
using SerialDisposable = Subscription;

/// Holds subscriptions, and ends them together.
class CompositeDisposable {
public:
    void Add(Subscription subscription);

    /// Ends them all. More can be added afterwards.
    void Clear() { std::exchange(subscriptions_, {}); }

private:
    std::vector<Subscription> subscriptions_;
};

}  // namespace engine
