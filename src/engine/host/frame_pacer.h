#pragma once

#include <algorithm>
#include <chrono>

#include "engine/base/time.h"

namespace engine {

/// Keeps the fixed steps of the game in time with the wall.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto kStep =
        std::chrono::round<Clock::duration>(std::chrono::duration<double>(Time::kStep));
    /// A display slower than this slows the game down, and time lost in a stall stays lost.
    static constexpr int kMostStepsPerPicture = 4;

    explicit FramePacer(Clock::time_point start) : nextStep_(start) {}

    /// When there is next something to do.
    Clock::time_point NextStep() const { return nextStep_; }

    /// How many steps to run before the next picture.
    int TakeSteps(Clock::time_point now) {
        if (now < nextStep_) {
            return 0;
        }
        const auto due = (now - nextStep_) / kStep + 1;
        nextStep_ += due * kStep;
        return static_cast<int>(std::min<Clock::rep>(due, kMostStepsPerPicture));
    }

private:
    Clock::time_point nextStep_;
};

}  // namespace engine
