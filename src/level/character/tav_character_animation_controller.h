/*
 * Implements the animation contract on a component, turning each named animation into a trigger id
 * that the private Play() or Die() passes on. The two death animations also set a flag, which
 * callers can read or reset. The parameter settings have to be assigned first and Initialize()
 * called next, because together they supply the ids that the animations use.
 */
#pragma once

#include "level/character/tav_character_contracts.h"

namespace Korvane::HyperCasual::Animation {

/// Drives a character's animator by the parameters that its settings name.
class TavCharacterAnimationController
    : public engine::Component,
      public Character::Animation::ITavCharacterAnimationController {
public:
    using Parameters = Character::Animation::TavCharacterAnimationParameterSettings;

    static void Describe(engine::TypeBuilder<TavCharacterAnimationController>& type);

    engine::Ref<engine::Animator> Animator() override;
    // An empty reference makes the next Animator() call search the character again.
    void SetAnimator(engine::Ref<engine::Animator> animator) override { anim_ = animator; }
    bool IsDeath() const override { return isDeath_; }
    void SetIsDeath(bool isDeath) override { isDeath_ = isDeath; }
    engine::Ref<Parameters> ParameterSettings() const override { return parameters_; }
    // New settings need their own Initialize() unless their hashes are already filled in.
    void SetParameterSettings(engine::Ref<Parameters> settings) override { parameters_ = settings; }

    void Initialize() override { parameters_->Initialize(); }
    void Move(float value) override;
    void StopMovement() override { Move(0.0f); }

    void PlayDeathBackwardAnimation() override { Die(parameters_->DeathBackwardParameterHashId); }
    void PlayDeathForwardAnimation() override { Die(parameters_->DeathForwardParameterHashId); }
    void PlayFightIdleAnimation() override { Play(parameters_->FightIdleParameterHashId); }
    void PlayIdleAnimation() override { Play(parameters_->IdleParameterHashId); }
    void PlayJumpAnimation() override { Play(parameters_->JumpParameterHashId); }
    void PlayJoyfulJumpAnimation() override { Play(parameters_->JoyfulJumpParameterHashId); }

private:
    void Play(int trigger);
    void Die(int trigger);

    engine::Ref<engine::Animator> anim_;
    engine::Ref<Parameters> parameters_;
    // Move() and the Play methods do not consult it, so a caller that must leave a dead character
    // alone asks IsDeath() first.
    bool isDeath_ = false;
};

}  // namespace Korvane::HyperCasual::Animation
