#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine::Tweens {

/// The group, not its transform, is the tween's target.
Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);

Tween AnchoredMove(Ref<RectTransform> transform, const Vec2& position, float duration);

}  // namespace engine::Tweens
