/*
 * Turns the parameter names of a character's state machine into the integer ids with which the
 * animator is addressed. Initialize() hashes all seven names into the public id fields, so the
 * animation controller works with integers and needs no string at each call.
 */
#include "level/character/tav_character_animation_parameter_settings.h"

#include "engine/animation/animator.h"

namespace Korvane::HyperCasual::Character::Animation {

void TavCharacterAnimationParameterSettings::Describe(
    engine::TypeBuilder<TavCharacterAnimationParameterSettings>& type) {
    using Self = TavCharacterAnimationParameterSettings;
    // Only the names are registered; the ids are derived from them and are filled in by
    // Initialize().
    type.Field("idleParameterName", &Self::idleParameterName_)
        .Field("deathBackwardParameterName", &Self::deathBackwardParameterName_)
        .Field("deathForwardParameterName", &Self::deathForwardParameterName_)
        .Field("fightIdleParameterName", &Self::fightIdleParameterName_)
        .Field("jumpParameterName", &Self::jumpParameterName_)
        .Field("joyfulJumpParameterName", &Self::joyfulJumpParameterName_)
        .Field("moveSpeedParameterName", &Self::moveSpeedParameterName_);
}

void TavCharacterAnimationParameterSettings::Initialize() {
    // Each id is simply overwritten, so Initialize() can be called again, and has to be if a name
    // changes.
    DeathBackwardParameterHashId = engine::Animator::HashOf(deathBackwardParameterName_);
    DeathForwardParameterHashId = engine::Animator::HashOf(deathForwardParameterName_);
    FightIdleParameterHashId = engine::Animator::HashOf(fightIdleParameterName_);
    IdleParameterHashId = engine::Animator::HashOf(idleParameterName_);
    JumpParameterHashId = engine::Animator::HashOf(jumpParameterName_);
    JoyfulJumpParameterHashId = engine::Animator::HashOf(joyfulJumpParameterName_);
    MoveSpeedParameterHashId = engine::Animator::HashOf(moveSpeedParameterName_);
}

}  // namespace Korvane::HyperCasual::Character::Animation
