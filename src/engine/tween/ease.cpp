#include "engine/tween/ease.h"

#include <glm/gtx/easing.hpp>

#include "engine/math/math.h"

namespace engine {

float Evaluate(Ease ease, float time) {
    if (time <= 0.0f || time >= 1.0f) {
        return Clamp01(time);
    }
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InSine:
            return glm::sineEaseIn(time);
        case Ease::OutSine:
            return glm::sineEaseOut(time);
        case Ease::InOutSine:
            return glm::sineEaseInOut(time);
        case Ease::InQuad:
            return glm::quadraticEaseIn(time);
        case Ease::OutQuad:
            return glm::quadraticEaseOut(time);
        case Ease::InOutQuad:
            return glm::quadraticEaseInOut(time);
        case Ease::OutQuart:
            return glm::quarticEaseOut(time);
        case Ease::InBack:
            return glm::backEaseIn(time);
        case Ease::OutBack:
            return glm::backEaseOut(time);
        case Ease::InOutBounce:
            // GLM's own form of this one jumps at the start and in the middle.
            return time < 0.5f ? 0.5f * glm::bounceEaseIn(2.0f * time)
                               : 0.5f + 0.5f * glm::bounceEaseOut(2.0f * time - 1.0f);
    }
    return time;
}

}  // namespace engine
