/*
 * Supplies a character's horizontal and vertical axis values, polled from the joystick at the
 * moment of the call. Each getter finds the joystick, copies its reading into `axes_` and returns
 * it, so the two axes are refreshed separately.
 */
#pragma once

#include "level/character/collaborators.h"
#include "level/character/tav_character_contracts.h"

namespace Korvane::HyperCasual::Character::InputSystem {

/// Reads a character's axes from the on-screen joystick, which overrides any value that was set.
class TavCharacterInputController : public engine::Component, public ITavCharacterInputController {
public:
    static void Describe(engine::TypeBuilder<TavCharacterInputController>& type) {
        type.Base<ITavCharacterInputController>().Field("joystick",
                                                        &TavCharacterInputController::joystick_);
    }

    // The assignment yields the stored value: after a set 0.5, a joystick reading of 0.2 replaces
    // it and 0.2 is returned.
    float HorizontalAxisValue() override { return axes_.x = FindJoystick(joystick_)->Horizontal(); }
    void SetHorizontalAxisValue(float value) override { axes_.x = value; }
    float VerticalAxisValue() override { return axes_.y = FindJoystick(joystick_)->Vertical(); }
    void SetVerticalAxisValue(float value) override { axes_.y = value; }

private:
    engine::Ref<engine::Joystick> joystick_;
    engine::Vec2 axes_{0.0f};
};

}  // namespace Korvane::HyperCasual::Character::InputSystem
