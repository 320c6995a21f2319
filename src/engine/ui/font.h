#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/texture.h"

namespace engine {

/// The shape of a character. Lengths are ems, from the pen's place on the baseline.
struct Glyph {
    float Advance = 0.0f;
    /// Null for a blank.
    const Texture* Atlas = nullptr;
    /// Reaches `Font::kSpread` beyond the ink on each side.
    Rect Area;
    /// As a share of the atlas.
    Rect Source;
};

/// A typeface as signed distances, which stay sharp at any size. Each glyph is made when it is
/// first asked for.
class Font {
public:
    /// The distance, in ems, at which the values of an atlas reach 0 outside and 1 inside.
    static constexpr float kSpread = 0.25f;

    /// The font in the file of that name, under `assets/Fonts` or in the system's font directories.
    /// Null, after one error that names it, when the file is missing or bad.
    static Font* Find(const std::string& file);

    /// Throws `Error`. Use `Find`.
    explicit Font(const std::string& file);
    ~Font();

    /// A character that the font lacks gets the font's own stand-in. Valid as long as the font.
    const Glyph& GetGlyph(char32_t code);

private:
    class Face;

    Glyph MakeGlyph(unsigned index);
    /// The corner of a free place of that size in the last atlas.
    glm::ivec2 Reserve(const glm::ivec2& size);

    std::unique_ptr<Face> face_;
    std::unordered_map<unsigned, Glyph> glyphs_;
    std::vector<std::unique_ptr<Texture>> atlases_;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
};

}  // namespace engine
