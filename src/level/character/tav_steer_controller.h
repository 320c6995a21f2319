#pragma once

#include "engine/scene/component.h"
#include "level/character/tav_steer_mode.h"

namespace Korvane::HyperCasual::InputSystem {

/// Moves its object by one frame for each pair of axis values that it is given.
class TavSteerController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TavSteerController>& type);

    Model::TavSteerMode SteerMode = Model::TavSteerMode::AllDirections;
    float CurrentSpeed = 0.0f;
    bool IsRotatable = true;
    /// In degrees a second at full input.
    float RotateSpeed = 0.0f;

    /// In horizontal mode, a touch that moves sideways takes the place of `horizontal`.
    virtual void Steer(float horizontal, float vertical);

protected:
    virtual void OnSteerAllDirections(float horizontal, float vertical);
    virtual void OnSteerHorizontal(float horizontal);
};

}  // namespace Korvane::HyperCasual::InputSystem
