#pragma once

#include <functional>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Korvane::Tweening::Extensions::KorTransformExt {

/// The wobble of a pressed button. However punches overlap or are cut short, one that completes
/// leaves the scale as it was before the first, and then calls `onCompleteAction`.
engine::Tween DoPunchScale(engine::Transform& src, std::function<void()> onCompleteAction = {},
                           float duration = 0.25f, float scaleMultiplier = 0.1f,
                           engine::Ease ease = engine::Ease::InOutBounce);

}  // namespace Korvane::Tweening::Extensions::KorTransformExt
