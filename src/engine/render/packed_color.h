#pragma once

#include <array>
#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

/// Red, green, blue and alpha, a byte each.
using PackedColor = std::array<std::uint8_t, 4>;

inline PackedColor Pack(const Color& color) {
    const auto toByte = [](float channel) {
        return static_cast<std::uint8_t>(SaturateToInt(Clamp01(channel) * 255.0f + 0.5f));
    };
    return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
}

/// With the colour multiplied by its alpha, which is how everything is blended.
inline PackedColor PackPremultiplied(const Color& color) {
    return Pack((color * color.A).WithAlpha(color.A));
}

}  // namespace engine
