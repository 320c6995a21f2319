/*
 * Fits the logical screen into a window, centred, and maps window points back onto it.
 */
#include "engine/render/screen.h"

namespace engine::Screen {

Rect Letterbox(const Vec2& windowSize) {
    const float scale = std::min(windowSize.x / kWidth, windowSize.y / kHeight);
    // At least one pixel each way, so that FromWindow never divides by zero.
    const Vec2 size = glm::max(glm::round(kSize * scale), 1.0f);
    const Vec2 corner = glm::floor((windowSize - size) * 0.5f);
    return {corner.x, corner.y, size.x, size.y};
}

Vec2 FromWindow(const Vec2& point, const Vec2& windowSize) {
    const Rect box = Letterbox(windowSize);
    return (Vec2(point.x, windowSize.y - point.y) - box.Min()) / box.Size() * kSize;
}

}  // namespace engine::Screen
