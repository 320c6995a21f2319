#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/timers.h"

namespace engine {

/// Polls every timer, routine and waiting task once a frame.
class Scheduler {
public:
    static Scheduler& Current();

    /// From the next frame on, calls `poll` until it returns false or its connection is ended.
    /// An exception is logged, and does not end it.
    template <class Poll>
    std::shared_ptr<Connection> Add(FramePhase phase, Poll poll) {
        return jobs_[static_cast<std::size_t>(phase)].emplace_back(
            std::make_shared<JobOf<Poll>>(std::move(poll)));
    }

    void Run(FramePhase phase);

private:
    struct Job : Connection {
        std::int64_t FrameAdded = Time::FrameCount();

        virtual bool Poll() = 0;
    };

    template <class Callable>
    struct JobOf final : Job {
        explicit JobOf(Callable callable) : Function(std::move(callable)) {}

        Callable Function;

        bool Poll() override { return Function(); }
    };

    std::array<std::vector<std::shared_ptr<Job>>, 3> jobs_;
    std::vector<std::shared_ptr<Job>> ended_;
};

/// A moment that a wait ends at.
class Deadline {
public:
    Deadline(float seconds, TimeMode mode) : time_(Time::Now(mode) + seconds), mode_(mode) {}

    bool HasPassed() const { return Time::Now(mode_) + Time::kTolerance >= time_; }

    /// Counts from the deadline and not from now, so that a repetition does not drift.
    void Postpone(float seconds) { time_ += seconds; }

private:
    double time_;
    TimeMode mode_;
};

}  // namespace engine
