/*
 * Turns axis values into one frame of running and turning. Move() picks the axes to read by the
 * steer mode in the settings, and the two-argument overload then drives the animation and the
 * transform. Steps scale with the frame time, so a second call in the same frame doubles the
 * distance.
 */
#include "level/character/tav_character_movement_controller.h"

#include "engine/base/time.h"
#include "engine/scene/transform.h"
#include "level/character/collaborators.h"

namespace Korvane::HyperCasual::Character::Movement {

using HyperCasual::InputSystem::Model::TavSteerMode;

void TavCharacterMovementController::Describe(
    engine::TypeBuilder<TavCharacterMovementController>& type) {
    type.Base<ITavCharacterMovementController>()
        .Field("animationController", &TavCharacterMovementController::animation_)
        .Field("inputController", &TavCharacterMovementController::input_)
        .Field("settings", &TavCharacterMovementController::settings_);
}

AnimationControllerRef TavCharacterMovementController::AnimationController() {
    return FindOnCharacter(animation_, *this);
}

InputControllerRef TavCharacterMovementController::InputController() {
    return FindOnCharacter(input_, *this);
}

void TavCharacterMovementController::Move() {
    if (settings_->SteerMode() == TavSteerMode::Horizontal) {
        Move(InputController()->HorizontalAxisValue());
    } else if (settings_->SteerMode() == TavSteerMode::AllDirections) {
        Move(InputController()->HorizontalAxisValue(), InputController()->VerticalAxisValue());
    }
}

void TavCharacterMovementController::Move(float horizontal, float vertical) {
    // Returns before the animation call too, so a dead character gets no run animation.
    if (AnimationController()->IsDeath()) {
        return;
    }
    AnimationController()->Move(settings_->AnimationSpeed());

    const float seconds = engine::Time::DeltaTime();
    // A vertical of exactly 0 means full throttle, which keeps the one-axis overload running; -0.5
    // backs up at half speed.
    const float throttle = vertical != 0.0f ? vertical : 1.0f;
    // At speed 7, a 0.02 s frame at full throttle covers 0.14 units. The step comes before the
    // turn, so it follows the old heading.
    GetTransform().Translate(engine::kForward * (throttle * settings_->Speed() * seconds));
    GetTransform().Rotate(engine::kUp, settings_->RotationSpeed() * horizontal * seconds);
}

}  // namespace Korvane::HyperCasual::Character::Movement
