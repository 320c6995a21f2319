/*
 * Holds, for each animator parameter, a private name and the public id computed from it. The ids
 * are what the animation controller uses, and they are valid only once Initialize() has run on
 * this asset.
 */
#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Korvane::HyperCasual::Character::Animation {

/// What a character's state machine calls its six triggers and its speed.
class TavCharacterAnimationParameterSettings : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<TavCharacterAnimationParameterSettings>& type);

    /// Fills in the hashes.
    void Initialize();

    int IdleParameterHashId = 0;
    int DeathBackwardParameterHashId = 0;
    int DeathForwardParameterHashId = 0;
    int FightIdleParameterHashId = 0;
    int JumpParameterHashId = 0;
    int JoyfulJumpParameterHashId = 0;
    // Belongs to a number set with SetFloat(), whereas the six above are triggers.
    int MoveSpeedParameterHashId = 0;

private:
    // The names have to match the parameters of the animator's state machine, or the hashes refer
    // to none of them.
    std::string idleParameterName_ = "Idle";
    std::string deathBackwardParameterName_ = "DeathBackward";
    std::string deathForwardParameterName_ = "DeathForward";
    std::string fightIdleParameterName_ = "FightIdle";
    std::string jumpParameterName_ = "Jump";
    std::string joyfulJumpParameterName_ = "JoyfulJump";
    std::string moveSpeedParameterName_ = "MoveSpeed";
};

}  // namespace Korvane::HyperCasual::Character::Animation
