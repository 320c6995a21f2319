/*
 * Applies the inherited fade, lock and press to the colours of a graphic's shapes, then passes
 * them on to the draw list.
 */
#include "engine/ui/painter.h"

namespace engine {

namespace {

constexpr float kPressedBrightness = 0.85f;
/// A locked control keeps its light and dark, between these two.
constexpr Color kLockedDark{0.12f, 0.08f, 0.3f};
constexpr Color kLockedLight{1.0f, 1.0f, 1.0f};

}  // namespace

void Painter::Add(FlatPanel panel) {
    panel.Top = Shade(panel.Top);
    panel.Bottom = Shade(panel.Bottom);
    panel.BorderColor = Shade(panel.BorderColor);
    list_.Add(panel);
}

void Painter::Add(FlatGlyph glyph, const Texture& atlas) {
    glyph.Fill = Shade(glyph.Fill);
    list_.Add(glyph, atlas);
}

void Painter::Add(Sprite& sprite, Rect area, const Color& tint, float fill) {
    sprite.PrepareTexture();
    if (!sprite.Texture) {
        return;
    }
    Rect source = sprite.TextureCoordinates();
    // Source and area shrink by the same share, so the sprite is cut and not squeezed.
    source.Width *= fill;
    area.Width *= fill;
    list_.Add(FlatPicture{area, source, Shade(tint)}, *sprite.Texture);
}

Color Painter::Shade(Color color) const {
    // The alpha is worked out first and set last, because the lock replaces the whole colour in
    // between.
    const float alpha = color.A * inherited_.Alpha;
    if (inherited_.IsLocked) {
        // The weights add up to 1, so white lands on the light end and black on the dark one,
        // while pure red lies 0.3 of the way up.
        const float brightness = 0.3f * color.R + 0.59f * color.G + 0.11f * color.B;
        color = Lerp(kLockedDark, kLockedLight, brightness);
    }
    return (inherited_.IsPressed ? color * kPressedBrightness : color).WithAlpha(alpha);
}

}  // namespace engine
