#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/async/cancellation.h"
#include "engine/async/timers.h"

namespace engine {

/// What a `Task` or a `Routine` suspends on with `co_await`. It lasts at least until the next
/// frame, and throws `CancelledError` if its token is cancelled first.
///
/// g++ 12 destroys a closure twice when it is written inside a `co_await` expression and captures
/// something with a destructor. Capture only `this`, references and `Ref`s there, or name it first.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> isOver, FramePhase phase, CancellationToken token);

    bool await_ready() const { return token_.IsCancelled(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        coroutine.promise().ResumeWhen([this] { return IsOver(); }, phase_);
    }
    void await_resume() const;

private:
    bool IsOver();

    std::function<bool()> isOver_;
    FramePhase phase_;
    CancellationToken token_;
    std::int64_t startFrame_;
    std::exception_ptr failure_;
};

Wait NextFrame(CancellationToken token = {}, FramePhase phase = FramePhase::Update);

/// In game time.
Wait Delay(float seconds, CancellationToken token = {}, FramePhase phase = FramePhase::Update);
Wait Delay(float seconds, TimeMode mode, CancellationToken token = {},
           FramePhase phase = FramePhase::Update);

/// Asks `condition` once a frame. What it throws comes out of the `co_await`.
Wait Until(std::function<bool()> condition, CancellationToken token = {},
           FramePhase phase = FramePhase::Update);

}  // namespace engine
