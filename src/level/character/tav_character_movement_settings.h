/*
 * Holds the tuning values that the movement controller reads when it moves: which axes steer, and
 * how fast the character runs, animates and turns. The values are filled through the described
 * fields, and the accessors only read them.
 */
#pragma once

#include "engine/assets/asset.h"
#include "level/character/tav_steer_mode.h"

namespace Korvane::HyperCasual::Character::Movement {

/// How a character runs and turns.
class TavCharacterMovementSettings : public engine::DataAsset {
public:
    using TavSteerMode = HyperCasual::InputSystem::Model::TavSteerMode;

    static void Describe(engine::TypeBuilder<TavCharacterMovementSettings>& type) {
        type.Field("steerMode", &TavCharacterMovementSettings::steerMode_)
            .Field("speed", &TavCharacterMovementSettings::speed_)
            .Field("animationSpeed", &TavCharacterMovementSettings::animationSpeed_)
            .Field("rotationSpeed", &TavCharacterMovementSettings::rotationSpeed_);
    }

    TavSteerMode SteerMode() const { return steerMode_; }
    float Speed() const { return speed_; }
    float AnimationSpeed() const { return animationSpeed_; }
    /// In degrees a second at full input.
    float RotationSpeed() const { return rotationSpeed_; }

private:
    // TavSteerController starts in AllDirections instead, so the two defaults differ.
    TavSteerMode steerMode_ = TavSteerMode::Horizontal;
    // In units a second: a 0.1 s frame at full throttle covers 0.7.
    float speed_ = 7.0f;
    float animationSpeed_ = 2.5f;
    float rotationSpeed_ = 100.0f;
};

}  // namespace Korvane::HyperCasual::Character::Movement
