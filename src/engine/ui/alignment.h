#pragma once

#include "engine/math/math.h"

namespace engine {

/// One of the nine places in a rectangle.
enum class Alignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

/// In shares of the rectangle, from the bottom left.
inline Vec2 PointOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return Vec2(column, 2 - row) * 0.5f;
}

}  // namespace engine
