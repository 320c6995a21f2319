/*
 * Moves a tween or a sequence to a given time and ends it there if it is done. `Seek` splits the
 * time into a pass and a position within it, then hands these to `Apply` for a tween or to
 * `SeekMembers` for a sequence, which seeks its members in turn. Callbacks can kill, restart or
 * extend what is playing, so the status is checked again after each step that may run one.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <utility>

#include "engine/log/log.h"

namespace engine {

bool TweenState::HasTargets() const {
    if (Action) {
        return ObjectTable::Find(Target) != nullptr;
    }
    // True for a sequence without members, which therefore is not killed.
    return std::ranges::all_of(Members, [](const Member& m) { return m.State->HasTargets(); });
}

void TweenState::Seek(double time) {
    if (IsOver()) {
        return;
    }
    if (!HasTargets()) {
        Kill();
        return;
    }
    // Also turns away a member whose turn has not come, for which the time is negative.
    if (time < Delay - Time::kTolerance) {
        return;
    }

    // The end is the last pass at its full duration, not the start of one more. A yoyo of 2 loops
    // thus ends in pass 1, back at its start value.
    const bool isAtEnd = !IsEndless() && time >= Length() - Time::kTolerance;
    int pass = std::max(Loops - 1, 0);
    double timeInPass = Duration;
    if (!isAtEnd && Duration > 0.0) {
        const double played = std::max(time - Delay, 0.0);
        // With a delay of 0.5 and a duration of 2, time 5.5 gives 5 seconds played: pass 2, 1
        // second in.
        pass = SaturateToInt(played / Duration);
        timeInPass = played - pass * Duration;
    }

    if (Action) {
        Apply(pass, Duration > 0.0 ? static_cast<float>(timeInPass / Duration) : 1.0f);
    } else {
        // A long frame may skip passes. Each is played to its end before the members are rewound,
        // so their last values and callbacks are not lost.
        for (; Pass < pass; ++Pass) {
            if (!SeekMembers(Duration)) {
                return;
            }
            for (const Member& member : Members) {
                member.State->Rewind();
            }
        }
        if (!SeekMembers(timeInPass)) {
            return;
        }
    }
    if (isAtEnd && !IsOver()) {
        Finish();
    }
}

void TweenState::Rewind() {
    // A killed member stays dead through later passes.
    if (Status == Stage::Killed) {
        return;
    }
    Status = Stage::Waiting;
    Elapsed = 0.0;
    Pass = 0;
    TimeInPass = 0.0;
    ++Rewinds;
    for (const Member& member : Members) {
        member.State->Rewind();
    }
}

void TweenState::Complete() {
    IsEndless() ? Kill() : Seek(Length());
}

void TweenState::Kill() {
    Status = Stage::Killed;
    for (const Member& member : Members) {
        member.State->Kill();
    }
}

void TweenState::Apply(int pass, float time) {
    const bool isWayBack = LoopKind == Looping::Yoyo && pass % 2 == 1;
    const bool didApply = Guarded([&] {
        // `Begin` runs once after each rewind, so a tween's own loops share one start value, while
        // members of a looping sequence take theirs anew in each pass.
        if (std::exchange(Status, Stage::Running) == Stage::Waiting) {
            Action->Begin();
        }
        Action->Apply(Evaluate(Easing, isWayBack ? 1.0f - time : time));
    });
    if (!didApply) {
        Kill();
    }
}

/// False when a member's callback has ended or restarted the sequence.
bool TweenState::SeekMembers(double time) {
    // Set before the members move, since `CompleteWithin` may read it from inside a callback.
    TimeInPass = time;
    const int rewinds = Rewinds;
    // By index, since a callback may append.
    for (std::size_t i = 0; i < Members.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Members[i].State->Seek(time - Members[i].Start);
        if (IsOver() || Rewinds != rewinds) {
            return false;
        }
    }
    return true;
}

void TweenState::Finish() {
    // Setting the last value may itself have destroyed a target.
    if (!HasTargets()) {
        Kill();
        return;
    }
    // Set before the callbacks, so that a restart made by one is not overwritten afterwards.
    Status = Stage::Completed;
    IsCallingBack = true;
    // A copy, since a callback may restart the tween and add another.
    for (const auto& callback : std::vector(Callbacks)) {
        Guarded(callback);
    }
    IsCallingBack = false;
}

}  // namespace engine
