/*
 * Adds, ends and hands out the connections of a signal under one mutex, replacing the whole list
 * at each change.
 */
#include "engine/reactive/signal.h"

#include <algorithm>

namespace engine::detail {

Subscription Subscribers::Add(std::shared_ptr<Connection> connection) {
    Subscription subscription(connection);
    auto list = std::make_shared<List>();
    // Released after the lock, because an ended handler's destructor may do anything.
    std::shared_ptr<const List> previous;

    const std::scoped_lock lock(mutex_);
    if (list_) {
        // Ended connections are dropped here, so their handlers can stay in memory until the next
        // Add or Clear.
        std::ranges::copy_if(*list_, std::back_inserter(*list), &Connection::IsLive);
    }
    list->push_back(std::move(connection));
    previous = std::exchange(list_, std::move(list));
    return subscription;
}

void Subscribers::Clear() {
    std::unique_lock lock(mutex_);
    const std::shared_ptr<const List> previous = std::exchange(list_, nullptr);
    lock.unlock();
    if (previous) {
        // A delivery may still be walking this list, and ending each connection makes it skip the
        // handlers it has not reached.
        std::ranges::for_each(*previous, &Connection::End);
    }
}

std::shared_ptr<const Subscribers::List> Subscribers::Snapshot() const {
    const std::scoped_lock lock(mutex_);
    return list_;
}

}  // namespace engine::detail
