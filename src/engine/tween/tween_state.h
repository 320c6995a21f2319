#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tweens.h"

namespace engine {

/// A tween, or without an `Action` a sequence. Private to this folder.
struct TweenState {
    enum class Stage { Waiting, Running, Completed, Killed };

    struct Member {
        std::shared_ptr<TweenState> State;
        double Start = 0.0;
    };

    ObjectId Target;
    std::unique_ptr<Motion> Action;
    std::vector<Member> Members;
    /// Where the member appended last begins.
    double JoinTime = 0.0;

    /// Of one pass.
    double Duration = 0.0;
    double Delay = 0.0;
    int Loops = 1;
    Looping LoopKind = Looping::Restart;
    Ease Easing = Ease::OutQuad;
    TimeMode Mode = TimeMode::Scaled;
    std::vector<std::function<void()>> Callbacks;

    Stage Status = Stage::Waiting;
    double Elapsed = 0.0;
    /// The pass that a sequence is in, and how far into it.
    int Pass = 0;
    double TimeInPass = 0.0;
    /// Counts the rewinds, so that a sequence notices one made by a member's callback.
    int Rewinds = 0;
    bool IsPaused = false;
    bool IsMember = false;
    bool IsCallingBack = false;

    bool IsOver() const { return Status == Stage::Completed || Status == Stage::Killed; }
    bool IsEndless() const { return Loops < 0; }
    double Length() const { return Delay + Duration * Loops; }
    bool HasTargets() const;

    /// Plays forward to `time` seconds from its start, delay included.
    void Seek(double time);
    void Rewind();
    void Complete();
    void Kill();

private:
    void Apply(int pass, float time);
    bool SeekMembers(double time);
    void Finish();
};

}  // namespace engine
