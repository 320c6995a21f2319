/*
 * Turns a share of time into a share of the way, with one formula per ease. `Evaluate` settles
 * both ends first, so rounding in a formula cannot spoil them. `OutQuad` and `OutBack` mirror
 * their "In" forms through `rest`, the time still left.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

#include "engine/math/math.h"

namespace engine {

namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
/// How far the "Back" eases overshoot: a tenth of the way.
constexpr float kBack = 1.70158f;

/// Four arcs, each lower than the one before.
float BounceOut(float time) {
    // The square of `kWidth`, so the first arc reaches exactly 1 at 1 / 2.75.
    constexpr float kSteepness = 7.5625f;
    constexpr float kWidth = 2.75f;
    if (time < 1.0f / kWidth) {
        return kSteepness * time * time;
    }
    // A parabola with its lowest value, `top`, at `middle / kWidth`. The second arc dips to 0.75
    // and is back at 1 where time is 2 / 2.75, since 7.5625 * (0.5 / 2.75)^2 is 0.25.
    const auto arc = [&](float middle, float top) {
        const float offset = time - middle / kWidth;
        return kSteepness * offset * offset + top;
    };
    if (time < 2.0f / kWidth) {
        return arc(1.5f, 0.75f);
    }
    if (time < 2.5f / kWidth) {
        return arc(2.25f, 0.9375f);
    }
    return arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0.0f || time >= 1.0f) {
        return Clamp01(time);
    }
    const float rest = 1.0f - time;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InSine:
            return 1.0f - std::cos(time * kHalfPi);
        case Ease::OutSine:
            return std::sin(time * kHalfPi);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(time * 2.0f * kHalfPi);
        case Ease::InQuad:
            return time * time;
        case Ease::OutQuad:
            return 1.0f - rest * rest;
        case Ease::InOutQuad:
            return time < 0.5f ? 2.0f * time * time : 1.0f - 2.0f * rest * rest;
        case Ease::OutQuart:
            return 1.0f - rest * rest * rest * rest;
        case Ease::InBack:
            // Negative early on: at 0.5 it gives about -0.088.
            return time * time * ((kBack + 1.0f) * time - kBack);
        case Ease::OutBack:
            return 1.0f - rest * rest * ((kBack + 1.0f) * rest - kBack);
        case Ease::InOutBounce:
            // The first half plays the bounce backwards at half size: 0.25 gives 0.5 - 0.5 *
            // `BounceOut(0.5)`, about 0.117.
            return time < 0.5f ? 0.5f - 0.5f * BounceOut(1.0f - 2.0f * time)
                               : 0.5f + 0.5f * BounceOut(2.0f * time - 1.0f);
    }
    return time;
}

}  // namespace engine
