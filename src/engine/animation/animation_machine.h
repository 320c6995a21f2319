#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/playback.h"

namespace engine {

enum class ParameterKind { Trigger, Float };

struct AnimationParameter {
    /// The same for a name in every run.
    static int HashOf(std::string_view name);

    std::string Name;
    ParameterKind Kind = ParameterKind::Trigger;
    int Hash = 0;
};

/// What an `Animator` plays while it is in one state. With no clip, that is the pose at rest.
struct AnimationState {
    static void Describe(TypeBuilder<AnimationState>& type);

    Ref<AnimationClip> Clip;
    /// In place of one clip: several, blended by the float parameter that `MixBy` names.
    std::vector<LinearMixer::Entry> Mix;
    std::string MixBy;
    float Speed = 1.0f;
    /// The seconds of the cross-fade into this state.
    float Fade = 0.1f;
    /// The state that follows at the clip's end. With none, the clip loops or holds its last pose.
    std::string Next;

    LinearMixer Motion() const;
};

/// The states of an `Animator`. Each is entered, from any state, by the trigger of its name.
class AnimationMachine : public Asset {
public:
    static void Describe(TypeBuilder<AnimationMachine>& type);

    std::map<std::string, AnimationState> States;
    /// The state to begin in. With none, nothing moves until a trigger is set.
    std::string Default;
    std::vector<std::string> Floats;

    /// The triggers in order of name, then the floats.
    std::vector<AnimationParameter> Parameters() const;

protected:
    void HandleValidated() override;
};

}  // namespace engine
