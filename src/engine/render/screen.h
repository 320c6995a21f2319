#pragma once

#include "engine/math/geometry.h"

/// The logical screen. Its origin is bottom left, and it is letterboxed into the window, so that
/// amounts of pixels mean the same at any window size.
namespace engine::Screen {

inline constexpr float kWidth = 1080.0f;
inline constexpr float kHeight = 1920.0f;
inline const Vec2 kSize{kWidth, kHeight};

/// The whole pixels that the screen takes up in a window of that size.
Rect Letterbox(const Vec2& windowSize);

/// The screen point under a point of the window, which counts from the top left.
Vec2 FromWindow(const Vec2& point, const Vec2& windowSize);

}  // namespace engine::Screen
