/*
 * Plays the states of a machine, one at a time, driven by triggers, floats and the end of clips.
 * Each step first takes at most one transition, then hands the current float to the motion, and
 * then lets the base class fade and pose. A state name that is not empty implies that its playback
 * is the last one in the base class's list, so the two have to change together.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/log/log.h"

namespace engine {

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("Machine", &Animator::Machine).Field("Speed", &Animator::Speed);
}

std::vector<AnimationParameter> Animator::Parameters() const {
    return Machine ? Machine->Parameters() : std::vector<AnimationParameter>();
}

void Animator::SetTrigger(AnimationKey trigger) {
    const auto parameter = Find(ParameterKind::Trigger, trigger);
    // A trigger that is already waiting is not queued again and keeps its place.
    if (parameter && !IsTriggerSet(trigger)) {
        triggers_.push_back(*parameter);
    }
}

void Animator::ResetTrigger(AnimationKey trigger) {
    std::erase_if(triggers_, [&](const auto& pending) { return pending.Hash == trigger.Hash; });
}

bool Animator::IsTriggerSet(AnimationKey trigger) const {
    return std::ranges::count(triggers_, trigger.Hash, &AnimationParameter::Hash) > 0;
}

void Animator::SetFloat(AnimationKey parameter, float value) {
    // A float that was set before is known to exist, which spares building and searching the
    // parameter list again.
    if (floats_.contains(parameter.Hash) || Find(ParameterKind::Float, parameter)) {
        floats_[parameter.Hash] = value;
    }
}

float Animator::GetFloat(AnimationKey parameter) const {
    const auto found = floats_.find(parameter.Hash);
    return found != floats_.end() ? found->second : 0.0f;
}

void Animator::Rebind() {
    // The objects must be at rest before the binding below, which records the pose of those it has
    // not met before.
    StopAll();
    triggers_.clear();
    floats_.clear();
    state_.clear();
    if (!Machine) {
        return;
    }
    // Binds the clips of all states up front. If a clip were bound only on entering its state, a
    // pose already moved by another clip could be taken for the rest.
    for (const auto& [name, state] : Machine->States) {
        Bind(state.Motion());
    }
    if (!Machine->Default.empty()) {
        Enter(Machine->Default, 0.0f);
    }
}

void Animator::HandleCreated() {
    Rebind();
}

void Animator::Advance(float seconds) {
    // Comes first so that a state entered now already shows in this step's pose.
    FollowTransitions();
    if (!state_.empty()) {
        // Refreshed in each step, so a changed float acts at once. A state that is fading out
        // keeps the last value it was given.
        Playing().back()->Motion.Parameter = GetFloat(Machine->States.at(state_).MixBy);
    }
    AnimationDriver::Advance(seconds * Speed);
}

std::optional<AnimationParameter> Animator::Find(ParameterKind kind, AnimationKey key) const {
    for (const AnimationParameter& parameter : Parameters()) {
        if (parameter.Kind == kind && parameter.Hash == key.Hash) {
            return parameter;
        }
    }
    // A key made from a bare hash has no name, so the warning shows the number.
    const std::string name = key.Name.empty() ? std::to_string(key.Hash) : std::string(key.Name);
    Log::Warning(fmt::format("The animator has no {} parameter \"{}\".", EnumName(kind), name),
                 this);
    return std::nullopt;
}

void Animator::Enter(const std::string& name, float fadeSeconds) {
    const AnimationState& state = Machine->States.at(name);
    // Always a new playback, so entering the current state again starts it from the beginning
    // while the old run fades out.
    FadeTo(std::make_shared<Playback>(Playback{state.Motion(), state.Speed}), fadeSeconds);
    state_ = name;
}

void Animator::FollowTransitions() {
    std::string next;
    // A waiting trigger goes before the end of the clip. The progress is that of the step before,
    // so a state's successor is entered one step after its motion has ended.
    if (!triggers_.empty()) {
        next = triggers_.front().Name;
        triggers_.erase(triggers_.begin());
    } else if (!state_.empty() && Playing().back()->Progress >= 1.0f) {
        next = Machine->States.at(state_).Next;
    }
    if (!next.empty()) {
        Enter(next, Machine->States.at(next).Fade);
    }
}

}  // namespace engine
