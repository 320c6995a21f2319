/*
 * Sends speeds and triggers to a character's animator by the hashed ids in the settings.
 * Animator() finds the animator on first use and keeps it, and each trigger goes through Play(),
 * which sets the speed to 0 beforehand.
 */
#include "level/character/tav_character_animation_controller.h"

#include "level/character/collaborators.h"

namespace Korvane::HyperCasual::Animation {

void TavCharacterAnimationController::Describe(
    engine::TypeBuilder<TavCharacterAnimationController>& type) {
    type.Base<ITavCharacterAnimationController>()
        .Field("anim", &TavCharacterAnimationController::anim_)
        .Field("parameterSettings", &TavCharacterAnimationController::parameters_);
}

engine::Ref<engine::Animator> TavCharacterAnimationController::Animator() {
    return FindOnCharacter(anim_, *this);
}

void TavCharacterAnimationController::Move(float value) {
    Animator()->SetFloat(parameters_->MoveSpeedParameterHashId, value);
}

void TavCharacterAnimationController::Play(int trigger) {
    StopMovement();
    Animator()->SetTrigger(trigger);
}

void TavCharacterAnimationController::Die(int trigger) {
    // Stays set through later animations until SetIsDeath(false).
    isDeath_ = true;
    Play(trigger);
}

}  // namespace Korvane::HyperCasual::Animation
