/*
 * Converts colours from and to hexadecimal text, reading all digits as one number and cutting the
 * channels out of it.
 */
#include "engine/math/color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "engine/math/math.h"

namespace engine {

std::optional<Color> Color::FromHtml(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
    // The whole text must be digits: "#12G" stops early, and "#" alone is an error.
    if (error != std::errc() || end != text.end()) {
        return std::nullopt;
    }
    const auto channel = [bits](unsigned shift, unsigned mask) {
        // Dividing by the mask makes the top digit exactly 1. In "#F80", green is 8 / 15, about
        // 0.53.
        return static_cast<float>((bits >> shift) & mask) / static_cast<float>(mask);
    };
    switch (text.size()) {
        case 3:
            return Color{channel(8, 0xF), channel(4, 0xF), channel(0, 0xF)};
        case 6:
            return Color{channel(16, 0xFF), channel(8, 0xFF), channel(0, 0xFF)};
        case 8:
            return Color{channel(24, 0xFF), channel(16, 0xFF), channel(8, 0xFF), channel(0, 0xFF)};
        default:
            return std::nullopt;
    }
}

std::string Color::ToHtmlRgb() const {
    // Rounds to the nearest step: 0.5 gives 127.5, hence 128 or "80".
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255.0f); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B));
}

}  // namespace engine
