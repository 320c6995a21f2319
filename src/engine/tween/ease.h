#pragma once

namespace engine {

/// How a tween spreads its way over its time. The "Back" eases overshoot.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutQuart,
    InBack,
    OutBack,
    InOutBounce,
};

/// The share of the way done after the share `time` of the time: exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float time);

}  // namespace engine
