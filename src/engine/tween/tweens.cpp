/*
 * Owns the playing tweens and moves them on once a frame. `Start` and `Sequence` add a state to
 * the list and return a weak handle to it. `Advance` adds the frame's time, seeks each state and
 * only then removes those that have ended or joined a sequence. `Complete` and `Kill` walk the
 * same list, descending into sequences to find the members of one target.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <vector>

#include "engine/base/launch.h"
#include "engine/tween/tween_state.h"

namespace engine::Tweens {

namespace {

/// Oldest first. Only `Advance` removes any, so a walk by index survives every callback.
struct Playing {
    std::vector<std::shared_ptr<TweenState>> States;
};

Tween Play(std::shared_ptr<TweenState> state) {
    return Tween(PerLaunch<Playing>().States.emplace_back(std::move(state)));
}

/// Leaves out the tweens that begin during the walk, and the members of sequences.
void ForEachPlaying(const auto& visit) {
    const auto& states = PerLaunch<Playing>().States;
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = states.size(); i < count; ++i) {
        // Refers to the state itself and not to its slot in the vector, so it holds when a
        // callback starts a tween and the vector grows.
        if (TweenState& state = *states[i]; !state.IsMember && !state.IsOver()) {
            visit(state);
        }
    }
}

void CompleteWithin(TweenState& state, ObjectId target) {
    if (state.Target == target) {
        state.Complete();
    }
    for (std::size_t i = 0, count = state.Members.size(); i < count; ++i) {
        // With the sequence 1.2 seconds into its pass, members starting at 0 and 1 qualify and one
        // at 2 does not. Members that have ended ignore the call.
        if (state.Members[i].Start <= state.TimeInPass) {
            CompleteWithin(*state.Members[i].State, target);
        }
    }
}

void KillWithin(TweenState& state, ObjectId target) {
    if (state.Target == target) {
        state.Kill();
    }
    // Takes members that have not begun yet too, unlike `CompleteWithin`. The sequence around them
    // plays on.
    for (const TweenState::Member& member : state.Members) {
        KillWithin(*member.State, target);
    }
}

}  // namespace

Tween Start(const Object& target, std::unique_ptr<Motion> motion, float seconds) {
    auto state = std::make_shared<TweenState>();
    state->Target = target.GetObjectId();
    state->Action = std::move(motion);
    // A negative time counts as 0, which applies the final value in the first frame after any
    // delay.
    state->Duration = std::max(seconds, 0.0f);
    return Play(std::move(state));
}

Tween Sequence() {
    return Play(std::make_shared<TweenState>());
}

void Complete(const Object& target) {
    // The id is copied first, so the walk does not need the target to outlive its callbacks.
    ForEachPlaying([id = target.GetObjectId()](TweenState& state) { CompleteWithin(state, id); });
}

void Kill(const Object& target) {
    ForEachPlaying([id = target.GetObjectId()](TweenState& state) { KillWithin(state, id); });
}

void Advance() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::DeltaTime(TimeMode::Unscaled);
    ForEachPlaying([&](TweenState& state) {
        // Pause and time mode are read from the top-level state only; members follow the time
        // their sequence passes down.
        if (!state.IsPaused) {
            state.Elapsed += state.Mode == TimeMode::Scaled ? scaled : unscaled;
            state.Seek(state.Elapsed);
        } else if (!state.HasTargets()) {
            state.Kill();
        }
    });
    // Done after the walk, so a tween restarted by its own callback is waiting again and stays.
    // Dropping a member here is no loss, as its sequence shares ownership.
    std::erase_if(PerLaunch<Playing>().States,
                  [](const auto& state) { return state->IsMember || state->IsOver(); });
}

}  // namespace engine::Tweens
