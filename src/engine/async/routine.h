#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/async/task.h"

namespace engine {

class Component;

/// A coroutine that a component runs over several frames. Unlike a `Task` it has an owner: it ends
/// when the owner is destroyed or its object is deactivated, so `this` stays good across its waits.
/// It awaits a `Wait` or a `Task`; its exception is logged. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::function<bool()> IsReady;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        void ResumeWhen(std::function<bool()> condition, FramePhase /*phase*/) {
            IsReady = std::move(condition);
        }
        void ResumeAfter(const detail::TaskOutcome& task) {
            IsReady = [&task] { return task.IsCompleted; };
        }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait if the current one is over. False once the routine has ended.
    bool Advance();

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle coroutine) : coroutine_(coroutine) {}

    Handle coroutine_;
};

/// Names a started routine. Dropping it leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Connection> run) : run_(std::move(run)) {}

    bool IsRunning() const;

    /// Harmless when it is not running. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<Connection> run_;
};

/// Runs `routine` up to its first wait now, and the rest after `HandleFrame` in later frames. On an
/// inactive object it logs an error and runs nothing.
RoutineHandle StartRoutine(Component& owner, Routine routine);

}  // namespace engine
