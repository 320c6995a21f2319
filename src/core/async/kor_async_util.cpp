/*
 * Runs an action in place when its condition is already met, and otherwise hands it to a coroutine
 * that waits on an engine delay or predicate first.
 */
#include "core/async/kor_async_util.h"

#include <utility>

#include "engine/async/task.h"

namespace Korvane::Async::Utils::KorAsyncUtil {

namespace {

// Takes both arguments by value so that they live in the coroutine's frame, since the callers
// return while it is still waiting.
engine::Task<> ExecuteAfter(engine::Wait wait, std::function<void()> execute) {
    co_await wait;
    execute();
}

}  // namespace

bool ExecuteOrDelay(std::function<void()> execute, float seconds, engine::FramePhase timing,
                    engine::CancellationToken cancellationToken) {
    // Zero and negative delays run before the return, without a look at the token, and what the
    // action throws reaches the caller.
    if (seconds <= 0.0f) {
        execute();
        return true;
    }
    ExecuteAfter(engine::Delay(seconds, std::move(cancellationToken), timing), std::move(execute));
    return false;
}

bool ExecuteOrDelay(std::function<void()> execute, engine::TimeSpan timeSpan,
                    engine::FramePhase timing, engine::CancellationToken cancellationToken) {
    return ExecuteOrDelay(std::move(execute), engine::ToSeconds(timeSpan), timing,
                          std::move(cancellationToken));
}

bool ExecuteOrWaitUntil(std::function<bool()> predicate, std::function<void()> execute,
                        engine::FramePhase timing, engine::CancellationToken cancellationToken) {
    // A predicate that fails here is handed on to be asked again later, so whatever it captures
    // must outlive the wait.
    if (predicate()) {
        execute();
        return true;
    }
    ExecuteAfter(engine::Until(std::move(predicate), std::move(cancellationToken), timing),
                 std::move(execute));
    return false;
}

}  // namespace Korvane::Async::Utils::KorAsyncUtil
