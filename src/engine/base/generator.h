/*
 * Lets a range-based for loop pull values from a coroutine one at a time. The promise holds the
 * latest value, and the iterator resumes the coroutine to replace it. The Generator owns the
 * coroutine's frame while iterators only borrow it, so none may be used after the Generator is
 * gone.
 */
#pragma once

#include <coroutine>
#include <iterator>
#include <optional>
#include <utility>

namespace engine {

/// A lazy sequence written as a coroutine with `co_yield`. It is an input range: walk it once.
/// The body runs after the call has returned, so take parameters by value.
template <class T>
class [[nodiscard]] Generator {
public:
    struct promise_type {
        std::optional<T> Current;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping here keeps the frame alive, so that done() can still be asked and the
        // destructor can free it.
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            Current.emplace(std::move(value));
            return {};
        }
        void return_void() {}
        // The exception leaves through resume(), and so reaches the caller of begin() or ++.
        void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    struct Iterator {
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Handle Coroutine;

        T& operator*() const { return *Coroutine.promise().Current; }
        Iterator& operator++() {
            Coroutine.resume();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t /*end*/) const { return Coroutine.done(); }
    };

    Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        // The frame held before is destroyed along with the other generator.
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Generator() {
        if (handle_) {
            handle_.destroy();
        }
    }

    Iterator begin() {
        if (!handle_.done()) {
            handle_.resume();
        }
        return {handle_};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    explicit Generator(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace engine
