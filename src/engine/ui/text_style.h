#pragma once

#include <string>

#include "engine/ui/alignment.h"

namespace engine {

/// All that decides where the letters of a text go.
struct TextStyle {
    /// A file under `assets/Fonts` or in the system's font directories.
    std::string Font = "Quicksand-Bold.ttf";
    /// The height of an em in the object's own units: pixels on the screen, metres in the world.
    float FontSize = 48.0f;
    engine::Alignment Alignment = Alignment::Center;
    /// Thickens the letters by this share of the font size on each side.
    float Weight = 0.0f;
    /// Breaks lines between words to keep within the rectangle's width.
    bool Wrap = false;
    /// Makes the font as much smaller as it takes to keep within the rectangle.
    bool ShrinkToFit = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
