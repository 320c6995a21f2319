/*
 * Holds the state that belongs to one launch. Fill makes a value when it is first asked for, and
 * the destructor takes the values down from youngest to oldest. The launch stays current until the
 * last is gone, so their destructors can still reach it.
 */
#include "engine/base/launch.h"

#include "engine/base/errors.h"

namespace engine {

Launch::Launch() {
    if (current_) {
        throw Error("Only one launch can run at a time.");
    }
    current_ = this;
}

Launch::~Launch() {
    // A destructor may ask for a slot that is already gone, and so make it once more.
    while (true) {
        std::unique_lock lock(mutex_);
        if (filled_.empty()) {
            break;
        }
        const Filled youngest = std::move(filled_.back());
        filled_.pop_back();
        slots_[youngest.Index] = nullptr;
        // `youngest` is destroyed at the end of this pass, outside the lock.
        lock.unlock();
    }
    current_ = nullptr;
}

std::size_t Launch::NextIndex() {
    static std::atomic<std::size_t> next = 0;
    const std::size_t index = next++;
    if (index >= kCapacity) {
        throw Error("There are more kinds of per-launch state than a launch has slots.");
    }
    return index;
}

void* Launch::Fill(std::size_t index, Owned (*make)()) {
    if (!current_) {
        throw Error("The engine was used while no Runtime exists.");
    }
    const std::scoped_lock lock(current_->mutex_);
    std::atomic<void*>& slot = current_->slots_[index];
    // Checked under the lock, so threads that ask at once share one value.
    if (!slot) {
        Owned value = make();
        slot = value.get();
        current_->filled_.push_back({index, std::move(value)});
    }
    return slot;
}

}  // namespace engine
