#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// One character or inline sprite of a text, with what the tags around it made of it.
struct RichCharacter {
    char32_t Code = 0;
    /// The name of an inline sprite, which then stands in for the character.
    std::string Sprite;

    float Size = 0.0f;
    /// How far above the baseline it stands.
    float Rise = 0.0f;
    /// Nothing for the text's own colour.
    std::optional<engine::Color> Color;
    /// Where on its line it has been put, from the line's start.
    std::optional<float> Position;
    bool IsBold = false;
    bool IsItalic = false;
    bool IsUnderlined = false;
};

/// Takes any bytes: a tag that is not understood stays as text, and what is not UTF-8 becomes the
/// replacement character. Sizes in percent refer to `fontSize`, positions in percent to `width`.
std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize, float width);

}  // namespace engine
