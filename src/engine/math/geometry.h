/*
 * Small value types for rectangles, boxes and rays, with the tests and conversions on them. None
 * checks its values, so callers keep sizes positive and `Min` below `Max`.
 */
#pragma once

#include "engine/math/math.h"

namespace engine {

struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    bool Contains(const Vec2& p) const {
        // The far edges are left out, so a point on the border of two adjoining rectangles belongs
        // to one only.
        return p.x >= X && p.y >= Y && p.x < X + Width && p.y < Y + Height;
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 Min;
    Vec3 Max;

    static Bounds Around(const Vec3& center, const Vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, Min, Max); }

    /// Touching counts.
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(Min, other.Max)) &&
               glm::all(glm::lessThanEqual(other.Min, Max));
    }

    void Encapsulate(const Vec3& point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }

    /// The smallest axis-aligned box around this one once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        // Absolute axes add up how far each side reaches, whatever its sign. A box of size 2
        // turned 45 degrees about y becomes 2 * (0.707 + 0.707), about 2.83, wide. The matrix must
        // be affine, as nothing divides by w.
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])),
                              glm::abs(Vec3(matrix[2])));
        return Around(Vec3(matrix * Vec4(Center(), 1.0f)), reach * Size());
    }
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction = kForward;

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

}  // namespace engine
