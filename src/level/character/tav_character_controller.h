/*
 * Joins a character's animation, input and movement controllers behind one component. Each
 * controller getter passes its field and this component to FindOnCharacter, so code that needs a
 * controller goes through the getter and not the field. A setter replaces the field that the next
 * lookup is given. On start, the animation controller is looked up and initialized.
 */
#pragma once

#include "level/character/collaborators.h"
#include "level/character/tav_character_contracts.h"

namespace Korvane::HyperCasual::Character {

/// The head of a character: finds its controllers, and readies its animations when it starts.
class TavCharacterController : public engine::Component, public ITavCharacterController {
public:
    static void Describe(engine::TypeBuilder<TavCharacterController>& type) {
        type.Base<ITavCharacterController>()
            .Field("animationController", &TavCharacterController::animation_)
            .Field("inputController", &TavCharacterController::input_)
            .Field("movementController", &TavCharacterController::movement_);
    }

    AnimationControllerRef AnimationController() override {
        return FindOnCharacter(animation_, *this);
    }
    void SetAnimationController(AnimationControllerRef controller) override {
        animation_ = controller;
    }
    InputControllerRef InputController() override { return FindOnCharacter(input_, *this); }
    void SetInputController(InputControllerRef controller) override { input_ = controller; }
    MovementControllerRef MovementController() override {
        return FindOnCharacter(movement_, *this);
    }
    void SetMovementController(MovementControllerRef controller) override {
        movement_ = controller;
    }

protected:
    // Uses the getter because `animation_` may still be unset at this point. The input and
    // movement controllers are not touched here.
    void HandleStarted() override { AnimationController()->Initialize(); }

private:
    AnimationControllerRef animation_;
    InputControllerRef input_;
    MovementControllerRef movement_;
};

}  // namespace Korvane::HyperCasual::Character
