#pragma once

#include "engine/render/flat_list.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic_walk.h"

namespace engine {

/// Takes the shapes of one graphic, in its own space, and fades, darkens or greys them as the
/// objects above it ask.
class Painter {
public:
    Painter(FlatList& list, const Inherited& inherited) : list_(list), inherited_(inherited) {}

    void Add(FlatPanel panel);
    void Add(FlatGlyph glyph, const Texture& atlas);
    /// Shows the share `fill` of the sprite, from the left.
    void Add(Sprite& sprite, Rect area, const Color& tint, float fill = 1.0f);

private:
    Color Shade(Color color) const;

    FlatList& list_;
    Inherited inherited_;
};

}  // namespace engine
