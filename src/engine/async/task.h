#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/wait.h"

namespace engine {

template <class T>
class Task;

namespace detail {

/// Owns a suspended coroutine: if nobody resumes it, it is destroyed.
class Continuation {
public:
    explicit Continuation(std::coroutine_handle<> coroutine) : coroutine_(coroutine) {}
    Continuation(Continuation&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Continuation& operator=(Continuation&&) = delete;
    ~Continuation() {
        if (coroutine_) {
            coroutine_.destroy();
        }
    }

    void Resume() { std::exchange(coroutine_, {}).resume(); }

private:
    std::coroutine_handle<> coroutine_;
};

void ResumeWhen(std::coroutine_handle<> coroutine, std::function<bool()> condition,
                FramePhase phase);

struct TaskOutcome {
    bool IsCompleted = false;
    std::exception_ptr Failure;
    std::vector<Continuation> Waiters;

    /// Resumes the waiters, or destroys them when the task was abandoned.
    void Release();
};

template <class T>
struct TaskState : TaskOutcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
    std::coroutine_handle<> Coroutine;

    ~TaskPromiseBase() { State->Release(); }

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
        State->IsCompleted = true;
        return {};
    }
    void unhandled_exception() { State->Failure = std::current_exception(); }

    void ResumeWhen(std::function<bool()> condition, FramePhase phase) {
        detail::ResumeWhen(Coroutine, std::move(condition), phase);
    }
    void ResumeAfter(TaskOutcome& other) { other.Waiters.emplace_back(Coroutine); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    void return_value(T value) { this->State->Value.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    void return_void() {}
};

}  // namespace detail

/// A coroutine that begins at once and goes on by itself on the frame loop, whether or not anyone
/// keeps the task. A failure stays inside it until someone awaits it. It has no owner, so after a
/// wait `this` may be gone: hold a `Ref`, or wait with `CancellationToken::OnDestroy`. Take
/// parameters by value. Main thread only.
template <class T = void>
class Task {
public:
    struct promise_type : detail::TaskPromise<T> {
        Task get_return_object() {
            this->Coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this->State);
        }
    };

    bool IsCompleted() const { return state_->IsCompleted; }
    bool IsFaulted() const { return state_->Failure != nullptr; }

    /// What the task yielded; throws what it threw, or `Error` while it is still running.
    T Result() const {
        if (!IsCompleted()) {
            throw Error("The task has not completed.");
        }
        if (state_->Failure) {
            std::rethrow_exception(state_->Failure);
        }
        if constexpr (!std::is_void_v<T>) {
            return state_->Value.value();
        }
    }

    bool await_ready() const { return IsCompleted(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        coroutine.promise().ResumeAfter(*state_);
    }
    T await_resume() const { return Result(); }

private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace engine
