#pragma once

#include "engine/base/random.h"
#include "engine/math/math.h"

namespace Korvane::Engine::Utils::KorVector3Util {

/// A point on the segment, not in the box. The paddings are fractions of its length to keep clear
/// at each end.
inline engine::Vec3 GetRandomVector3Between(const engine::Vec3& min, const engine::Vec3& max,
                                            float minPadding = 0.0f, float maxPadding = 0.0f) {
    return engine::Lerp(engine::Lerp(min, max, minPadding), engine::Lerp(max, min, maxPadding),
                        engine::Random::Range(0.0f, 1.0f));
}

}  // namespace Korvane::Engine::Utils::KorVector3Util
