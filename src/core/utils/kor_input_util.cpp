#include "core/utils/kor_input_util.h"

#include <algorithm>

#include "engine/input/input.h"

namespace Korvane::Engine::Utils::KorInputUtil {

namespace {

float TouchAxis(int axis, float speed) {
    const auto touches = engine::Input::Touches();
    if (touches.empty()) {
        return 0.0f;
    }
    const engine::Touch& touch = touches.front();
    const float movement = glm::length(touch.Delta) * glm::sign(touch.Delta[axis]);
    return std::clamp(movement * touch.DeltaTime * speed, -1.0f, 1.0f);
}

}  // namespace

float GetCrossPlatformHorizontalAxis(float steeringSpeedForMobile) {
    return TouchAxis(0, steeringSpeedForMobile);
}

float GetCrossPlatformVerticalAxis(float steeringSpeedForMobile) {
    return TouchAxis(1, steeringSpeedForMobile);
}

}  // namespace Korvane::Engine::Utils::KorInputUtil
