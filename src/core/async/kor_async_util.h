#pragma once

#include <functional>

#include "engine/async/wait.h"
#include "engine/base/time.h"

/// Runs an action now if it can, and otherwise later on the frame loop. Each returns whether the
/// action has run already. Later, a cancellation drops it, and what it throws goes nowhere.
namespace Korvane::Async::Utils::KorAsyncUtil {

/// The delay is in game time.
bool ExecuteOrDelay(std::function<void()> execute, float seconds,
                    engine::FramePhase timing = engine::FramePhase::Update,
                    engine::CancellationToken cancellationToken = {});
bool ExecuteOrDelay(std::function<void()> execute, engine::TimeSpan timeSpan,
                    engine::FramePhase timing = engine::FramePhase::Update,
                    engine::CancellationToken cancellationToken = {});

bool ExecuteOrWaitUntil(std::function<bool()> predicate, std::function<void()> execute,
                        engine::FramePhase timing = engine::FramePhase::Update,
                        engine::CancellationToken cancellationToken = {});

}  // namespace Korvane::Async::Utils::KorAsyncUtil
