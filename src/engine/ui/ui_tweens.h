#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::Tweens {

/// The group, not its transform, is the tween's target.
Tween Fade(CanvasGroup& target, float alpha, float seconds);

Tween AnchoredMove(RectTransform& target, const Vec2& end, float seconds);

}  // namespace engine::Tweens
