/*
 * Implements the waits that coroutines suspend on. IsOver is polled until it returns true, and
 * await_resume then turns a stored failure or a cancellation into an exception inside the
 * coroutine.
 */
#include "engine/async/wait.h"

#include "engine/async/scheduler.h"

namespace engine {

Wait::Wait(std::function<bool()> isOver, FramePhase phase, CancellationToken token)
    : isOver_(std::move(isOver)),
      phase_(phase),
      token_(std::move(token)),
      startFrame_(Time::FrameCount()) {}

void Wait::await_resume() const {
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    if (token_.IsCancelled()) {
        throw CancelledError();
    }
}

bool Wait::IsOver() {
    try {
        // Cancellation ends the wait even in its first frame, while a condition that is already
        // true has to wait for the next.
        return token_.IsCancelled() || (Time::FrameCount() > startFrame_ && isOver_());
    } catch (const std::exception&) {
        // Kept for await_resume, so that the awaiting coroutine can catch it.
        failure_ = std::current_exception();
        return true;
    }
}

Wait NextFrame(CancellationToken token, FramePhase phase) {
    // The frame check in IsOver does the waiting.
    return {[] { return true; }, phase, std::move(token)};
}

Wait Delay(float seconds, CancellationToken token, FramePhase phase) {
    return Delay(seconds, TimeMode::Scaled, std::move(token), phase);
}

Wait Delay(float seconds, TimeMode mode, CancellationToken token, FramePhase phase) {
    // The deadline counts from the creation of the wait, not from its first poll.
    return {[end = Deadline(seconds, mode)] { return end.HasPassed(); }, phase, std::move(token)};
}

Wait Until(std::function<bool()> condition, CancellationToken token, FramePhase phase) {
    return {std::move(condition), phase, std::move(token)};
}

}  // namespace engine
