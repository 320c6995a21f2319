#pragma once

#include "engine/animation/animator.h"
#include "level/character/tav_character_animation_parameter_settings.h"
#include "level/character/tav_character_movement_settings.h"

namespace Korvane::HyperCasual::Character {

namespace Animation {

/// Plays a character's animations. Each `Play` stops its movement first.
class ITavCharacterAnimationController {
public:
    virtual ~ITavCharacterAnimationController() = default;

    virtual engine::Ref<engine::Animator> Animator() = 0;
    virtual void SetAnimator(engine::Ref<engine::Animator> animator) = 0;
    virtual bool IsDeath() const = 0;
    virtual void SetIsDeath(bool isDeath) = 0;
    virtual engine::Ref<TavCharacterAnimationParameterSettings> ParameterSettings() const = 0;
    virtual void SetParameterSettings(
        engine::Ref<TavCharacterAnimationParameterSettings> settings) = 0;

    virtual void Initialize() = 0;
    virtual void Move(float value) = 0;
    virtual void PlayDeathBackwardAnimation() = 0;
    virtual void PlayDeathForwardAnimation() = 0;
    virtual void PlayFightIdleAnimation() = 0;
    virtual void PlayIdleAnimation() = 0;
    virtual void PlayJumpAnimation() = 0;
    virtual void PlayJoyfulJumpAnimation() = 0;
    virtual void StopMovement() = 0;
};

}  // namespace Animation

namespace InputSystem {

/// Two axes, each from -1 to 1.
class ITavCharacterInputController {
public:
    virtual ~ITavCharacterInputController() = default;

    virtual float HorizontalAxisValue() = 0;
    virtual void SetHorizontalAxisValue(float value) = 0;
    virtual float VerticalAxisValue() = 0;
    virtual void SetVerticalAxisValue(float value) = 0;
};

}  // namespace InputSystem

using AnimationControllerRef = engine::Ref<Animation::ITavCharacterAnimationController>;
using InputControllerRef = engine::Ref<InputSystem::ITavCharacterInputController>;

namespace Movement {

/// Moves a character by one frame at each call.
class ITavCharacterMovementController {
public:
    virtual ~ITavCharacterMovementController() = default;

    virtual AnimationControllerRef AnimationController() = 0;
    virtual void SetAnimationController(AnimationControllerRef controller) = 0;
    virtual InputControllerRef InputController() = 0;
    virtual void SetInputController(InputControllerRef controller) = 0;
    virtual engine::Ref<TavCharacterMovementSettings> Settings() const = 0;
    virtual void SetSettings(engine::Ref<TavCharacterMovementSettings> settings) = 0;

    /// By the input controller's axes, as far as the steer mode takes them.
    virtual void Move() = 0;
    virtual void Move(float horizontal) = 0;
    /// A `vertical` of exactly 0 runs forward at full speed.
    virtual void Move(float horizontal, float vertical) = 0;
};

}  // namespace Movement

using MovementControllerRef = engine::Ref<Movement::ITavCharacterMovementController>;

/// Links the three controllers of a character.
class ITavCharacterController {
public:
    virtual ~ITavCharacterController() = default;

    virtual AnimationControllerRef AnimationController() = 0;
    virtual void SetAnimationController(AnimationControllerRef controller) = 0;
    virtual InputControllerRef InputController() = 0;
    virtual void SetInputController(InputControllerRef controller) = 0;
    virtual MovementControllerRef MovementController() = 0;
    virtual void SetMovementController(MovementControllerRef controller) = 0;
};

}  // namespace Korvane::HyperCasual::Character
