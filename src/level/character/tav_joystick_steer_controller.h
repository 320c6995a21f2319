/*
 * Feeds the joystick's two axes to the base class's Steer, which moves the object by one frame.
 * Nothing here calls Steer() by itself, so its caller sets the pace.
 */
#pragma once

#include "level/character/collaborators.h"
#include "level/character/tav_steer_controller.h"

namespace Korvane::HyperCasual::InputSystem::Joystick {

/// A steer controller that takes its axes from the on-screen joystick.
class TavJoystickSteerController : public TavSteerController {
public:
    static void Describe(engine::TypeBuilder<TavJoystickSteerController>& type) {
        type.Base<TavSteerController>().Field("joystick", &TavJoystickSteerController::joystick_);
    }

    engine::Ref<engine::Joystick> Joystick() { return FindJoystick(joystick_); }

    using TavSteerController::Steer;
    // Needs the using-declaration above, because declaring Steer() hides the base's two-argument
    // overload.
    virtual void Steer() { Steer(Joystick()->Horizontal(), Joystick()->Vertical()); }

private:
    engine::Ref<engine::Joystick> joystick_;
};

}  // namespace Korvane::HyperCasual::InputSystem::Joystick
