/*
 * Tells the movement and steer controllers which axes to use; neither acts on Vertical.
 */
#pragma once

namespace Korvane::HyperCasual::InputSystem::Model {

enum class TavSteerMode { AllDirections, Horizontal, Vertical };

}  // namespace Korvane::HyperCasual::InputSystem::Model
