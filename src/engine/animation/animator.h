#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_driver.h"
#include "engine/animation/animation_machine.h"

namespace engine {

/// A parameter as an argument: its name, or the hash of its name.
struct AnimationKey {
    AnimationKey(int hash) : Hash(hash) {}
    AnimationKey(const std::convertible_to<std::string_view> auto& name)
        : Name(name), Hash(AnimationParameter::HashOf(name)) {}

    std::string_view Name;
    int Hash;
};

/// Runs an `AnimationMachine` on its object and those below it. Setting a parameter that the
/// machine does not have logs a warning and changes nothing.
class Animator : public AnimationDriver {
public:
    static void Describe(TypeBuilder<Animator>& type);

    static int HashOf(std::string_view name) { return AnimationParameter::HashOf(name); }

    /// Call `Rebind` after changing it.
    Ref<AnimationMachine> Machine;
    /// At 0 the pose freezes.
    float Speed = 1.0f;

    std::vector<AnimationParameter> Parameters() const;

    /// A trigger waits until the animator is enabled. Several take a frame each, the oldest first.
    void SetTrigger(AnimationKey trigger);
    void ResetTrigger(AnimationKey trigger);
    bool IsTriggerSet(AnimationKey trigger) const;

    void SetFloat(AnimationKey parameter, float value);
    float GetFloat(AnimationKey parameter) const;

    /// The state that is playing or fading in; empty when there is none.
    const std::string& CurrentState() const { return state_; }

    /// Puts the objects back at rest, clears the parameters and returns to the default state.
    void Rebind();

protected:
    void HandleCreated() override;
    void Advance(float seconds) override;

private:
    std::optional<AnimationParameter> Find(ParameterKind kind, AnimationKey key) const;
    void Enter(const std::string& name, float fadeSeconds);
    void FollowTransitions();

    std::string state_;
    std::vector<AnimationParameter> triggers_;
    std::map<int, float> floats_;
};

}  // namespace engine
