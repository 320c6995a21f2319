#pragma once

/// The first touch's movement as a steering axis from -1 to 1. The whole length of the movement
/// counts, and the named axis gives only its sign; 0 with no touch.
namespace Korvane::Engine::Utils::KorInputUtil {

float GetCrossPlatformHorizontalAxis(float steeringSpeedForMobile = 3.0f);
float GetCrossPlatformVerticalAxis(float steeringSpeedForMobile = 3.0f);

}  // namespace Korvane::Engine::Utils::KorInputUtil
