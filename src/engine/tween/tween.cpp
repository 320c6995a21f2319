/*
 * Implements the handle through which callers set up and steer a tween. A handle holds only a weak
 * pointer; most operations first turn it into a live, unfinished state through `Active`, and do
 * nothing without one. `Append` and `Join` share `Adopt`, which places a member on the sequence's
 * timeline and lengthens it. Settings belong before adoption, because the member's length is read
 * at that moment.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/tween/tween_state.h"

namespace engine {

namespace {

/// Null once the tween has ended.
std::shared_ptr<TweenState> Active(const std::weak_ptr<TweenState>& handle) {
    // The shared pointer also keeps the state alive until the caller is done with it.
    auto state = handle.lock();
    return state && !state->IsOver() ? state : nullptr;
}

void RequireSequence(const TweenState& state) {
    if (state.Action) {
        throw ArgumentError("Only a sequence can have members.");
    }
}

void Adopt(TweenState& sequence, std::shared_ptr<TweenState> member, double start) {
    // Checked before the null test, so misuse on a plain tween throws even when the member has
    // already ended.
    RequireSequence(sequence);
    if (!member) {
        return;
    }
    if (member->IsEndless() || member->IsMember || member.get() == &sequence) {
        throw ArgumentError("A member must have an end, and belong to one other sequence only.");
    }
    // From now on the sequence drives it: `Advance` skips the member and drops it from its own
    // list.
    member->IsMember = true;
    sequence.JoinTime = start;
    // Append A of 1 second, then join B of 2: both start at 0 and the duration becomes 2, so a C
    // appended next starts at 2.
    sequence.Duration = std::max(sequence.Duration, start + member->Length());
    sequence.Members.push_back({std::move(member), start});
}

}  // namespace

Tween Tween::WithEase(Ease ease) const {
    if (const auto state = Active(state_)) {
        state->Easing = ease;
    }
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    if (const auto state = Active(state_)) {
        state->Delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween Tween::WithLoops(int count, Looping looping) const {
    if (const auto state = Active(state_)) {
        if (looping == Looping::Yoyo && !state->Action) {
            throw ArgumentError("A sequence cannot play backwards.");
        }
        // Zero counts as one pass, and any negative count is endless.
        state->Loops = count == 0 ? 1 : count;
        state->LoopKind = looping;
    }
    return *this;
}

Tween Tween::WithTimeMode(TimeMode mode) const {
    if (const auto state = Active(state_)) {
        state->Mode = mode;
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = Active(state_); state && callback) {
        state->Callbacks.push_back(std::move(callback));
    }
    return *this;
}

Tween Tween::Append(const Tween& member) const {
    if (const auto state = Active(state_)) {
        Adopt(*state, Active(member.state_), state->Duration);
    }
    return *this;
}

Tween Tween::Join(const Tween& member) const {
    if (const auto state = Active(state_)) {
        Adopt(*state, Active(member.state_), state->JoinTime);
    }
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (const auto state = Active(state_)) {
        RequireSequence(*state);
        // A member joined after an interval begins together with that interval, not after it.
        state->JoinTime = state->Duration;
        state->Duration += std::max(seconds, 0.0f);
    }
    return *this;
}

bool Tween::IsActive() const {
    const auto state = Active(state_);
    // A destroyed target is noticed at the next `Seek` or `Advance`, so it is looked up here as
    // well.
    return state && state->HasTargets();
}

void Tween::Pause() const {
    if (const auto state = Active(state_)) {
        state->IsPaused = true;
    }
}

void Tween::Resume() const {
    if (const auto state = Active(state_)) {
        state->IsPaused = false;
    }
}

void Tween::Restart() const {
    const auto state = state_.lock();
    // `Active` would not do here, since the tween already counts as completed while its callbacks
    // run. `IsCallingBack` lets it through in that window only. Members are left out because their
    // sequence sets their time.
    if (state && !state->IsMember && (!state->IsOver() || state->IsCallingBack)) {
        state->Rewind();
        state->IsPaused = false;
    }
}

void Tween::Complete() const {
    if (const auto state = Active(state_)) {
        state->Complete();
    }
}

void Tween::Kill() const {
    if (const auto state = Active(state_)) {
        state->Kill();
    }
}

}  // namespace engine
