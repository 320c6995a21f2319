#pragma once

#include <array>

#include "engine/math/geometry.h"

namespace engine {

/// The part of the world that a projection shows.
class Frustum {
public:
    /// Shows nothing.
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// Whether the box touches it anywhere on its way along `sweep`. May be true for a box just
    /// outside a corner.
    bool Touches(const Bounds& bounds, const Vec3& sweep = Vec3(0.0f)) const;

private:
    std::array<Vec4, 6> planes_{Vec4(0, 0, 0, -1)};
};

/// Where a frame is seen from.
struct View {
    Vec3 Position{0.0f};
    Vec3 Right = kRight;
    Vec3 Up = kUp;
    Vec3 Forward = kForward;
    Mat4 WorldToClip{1.0f};
    Frustum Volume;
    /// Where the fog has hidden everything.
    float Reach = 0.0f;

    /// Always false in a frame without a camera.
    bool Sees(const Bounds& bounds) const {
        return SquaredLength(bounds.ClosestPoint(Position) - Position) < Reach * Reach &&
               Volume.Touches(bounds);
    }
};

}  // namespace engine
