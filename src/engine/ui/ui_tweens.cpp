/*
 * Builds tweens from a getter, a setter, an end value and a duration. The lambdas refer to the
 * target itself, so they read and write the live object.
 */
#include "engine/ui/ui_tweens.h"

namespace engine::Tweens {

Tween Fade(CanvasGroup& target, float alpha, float seconds) {
    return To(
        target, [&target] { return target.Alpha; },
        [&target](float value) { target.Alpha = value; }, alpha, seconds);
}

Tween AnchoredMove(RectTransform& target, const Vec2& end, float seconds) {
    return To(
        target, [&target] { return target.AnchoredPosition(); },
        [&target](const Vec2& value) { target.SetAnchoredPosition(value); }, end, seconds);
}

}  // namespace engine::Tweens
