/*
 * Declares the movement component and a variant that drives itself. The Move overloads lead to the
 * two-axis one: without arguments the input is read, with one argument a vertical of 0 is added,
 * and with two the character is moved. The base class moves only when Move is called, while the
 * continuous one calls it from its frame handler.
 */
#pragma once

#include "level/character/tav_character_contracts.h"

namespace Korvane::HyperCasual::Character::Movement {

/// Runs a living character along its own forward axis, and turns it.
class TavCharacterMovementController : public engine::Component,
                                       public ITavCharacterMovementController {
public:
    static void Describe(engine::TypeBuilder<TavCharacterMovementController>& type);

    AnimationControllerRef AnimationController() override;
    void SetAnimationController(AnimationControllerRef controller) override {
        animation_ = controller;
    }
    InputControllerRef InputController() override;
    void SetInputController(InputControllerRef controller) override { input_ = controller; }
    engine::Ref<TavCharacterMovementSettings> Settings() const override { return settings_; }
    void SetSettings(engine::Ref<TavCharacterMovementSettings> settings) override {
        settings_ = settings;
    }

    void Move() override;
    void Move(float horizontal) override { Move(horizontal, 0.0f); }
    void Move(float horizontal, float vertical) override;

private:
    AnimationControllerRef animation_;
    InputControllerRef input_;
    // Has to be set before the first Move(), which takes the steer mode and the speeds from it.
    engine::Ref<TavCharacterMovementSettings> settings_;
};

/// Moves by itself, every frame.
class TavContinuousCharacterMovementController : public TavCharacterMovementController {
protected:
    void HandleFrame() override { Move(); }
};

}  // namespace Korvane::HyperCasual::Character::Movement
