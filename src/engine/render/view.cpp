/*
 * Cuts a projection into six planes and tests boxes against them.
 */
#include "engine/render/view.h"

namespace engine {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    // A clip limit such as -w <= x becomes row 3 plus row 0 times the point >= 0, so the planes
    // face inwards.
    planes_ = {rows[3] + rows[2], rows[3] - rows[2], rows[3] + rows[0],
               rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

bool Frustum::Touches(const Bounds& bounds, const Vec3& sweep) const {
    const Vec4 center(bounds.Center(), 1.0f);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        const Vec3 inwards(plane);
        // Sweeping outwards adds nothing, since the start already reaches further in.
        const float reach =
            glm::dot(glm::abs(inwards), half) + std::max(glm::dot(inwards, sweep), 0.0f);
        return glm::dot(plane, center) + reach >= 0.0f;
    });
}

}  // namespace engine
