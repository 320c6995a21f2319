/*
 * Describes a graph of states as data and checks it. Each state yields a motion to play, and the
 * states and floats together yield the parameters, which are identified by a hash of their name.
 * The validation makes sure that names lead to existing entries and that mixes can be blended,
 * which the code that plays the states builds on.
 */
#include "engine/animation/animation_machine.h"

#include <algorithm>
#include <cstdint>

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace engine {

int AnimationParameter::HashOf(std::string_view name) {
    // This is 32-bit FNV-1a, relying on unsigned arithmetic that wraps. The cast to `unsigned
    // char` matters because plain `char` is signed on some platforms, which would change the hash
    // of letters outside ASCII.
    std::uint32_t hash = 2'166'136'261U;
    for (const char letter : name) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16'777'619U;
    }
    return static_cast<int>(hash);
}

void AnimationState::Describe(TypeBuilder<AnimationState>& type) {
    type.Field("Clip", &AnimationState::Clip)
        .Field("Mix", &AnimationState::Mix)
        .Field("MixBy", &AnimationState::MixBy)
        .Field("Speed", &AnimationState::Speed)
        .Field("Fade", &AnimationState::Fade)
        .Field("Next", &AnimationState::Next);
}

LinearMixer AnimationState::Motion() const {
    // A clip takes precedence over a mix. With neither, the mixer is empty and has no length, so
    // its playback counts as finished after its first step.
    return Clip ? LinearMixer{.Clips = {{Clip}}} : LinearMixer{.Clips = Mix};
}

void AnimationMachine::Describe(TypeBuilder<AnimationMachine>& type) {
    type.Field("States", &AnimationMachine::States)
        .Field("Default", &AnimationMachine::Default)
        .Field("Floats", &AnimationMachine::Floats);
}

std::vector<AnimationParameter> AnimationMachine::Parameters() const {
    std::vector<AnimationParameter> parameters;
    parameters.reserve(States.size() + Floats.size());
    for (const auto& [name, state] : States) {
        parameters.push_back({name, ParameterKind::Trigger, AnimationParameter::HashOf(name)});
    }
    for (const std::string& name : Floats) {
        parameters.push_back({name, ParameterKind::Float, AnimationParameter::HashOf(name)});
    }
    return parameters;
}

void AnimationMachine::HandleValidated() {
    const auto requireState = [this](const std::string& name) {
        // An empty name is valid: it stands for no default state, or for no state to follow.
        if (!name.empty() && !States.contains(name)) {
            throw ArgumentError(fmt::format("There is no state \"{}\".", name));
        }
    };
    requireState(Default);
    for (const auto& [name, state] : States) {
        requireState(state.Next);
        // `MixBy` matters only to a mix, so it may hold anything when there is none.
        if (state.Mix.empty()) {
            continue;
        }
        if (std::ranges::count(Floats, state.MixBy) == 0) {
            throw ArgumentError(fmt::format("There is no float \"{}\" to mix by.", state.MixBy));
        }
        // `LinearMixer::WeightOf` compares each threshold with the one before it, and
        // `Playback::Advance` dereferences every clip. Equal thresholds pass the check; the blend
        // then jumps from one clip to the next.
        if (!std::ranges::is_sorted(state.Mix, {}, &LinearMixer::Entry::Threshold) ||
            !std::ranges::all_of(state.Mix, [](const auto& entry) { return !!entry.Clip; })) {
            throw ArgumentError(
                fmt::format("The mix of \"{}\" needs clips in rising order of threshold.", name));
        }
    }
}

}  // namespace engine
