/*
 * Resumes suspended coroutines, either when a polled condition comes true or when the task they
 * await ends.
 */
#include "engine/async/task.h"

#include "engine/async/scheduler.h"

namespace engine::detail {

void ResumeWhen(std::coroutine_handle<> coroutine, std::function<bool()> condition,
                FramePhase phase) {
    Scheduler::Current().Add(
        phase, [task = Continuation(coroutine), condition = std::move(condition)]() mutable {
            if (!condition()) {
                return true;
            }
            task.Resume();
            return false;
        });
}

void TaskOutcome::Release() {
    // The list is detached before any waiter runs. Waiters that are not resumed are destroyed
    // along with it.
    for (Continuation& waiter : std::exchange(Waiters, {})) {
        if (IsCompleted) {
            waiter.Resume();
        }
    }
}

}  // namespace engine::detail
