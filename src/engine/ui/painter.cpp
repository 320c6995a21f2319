#include "engine/ui/painter.h"

namespace engine {

namespace {

constexpr float kPressedBrightness = 0.85f;
constexpr float kLockedSaturation = 0.15f;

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
    source.Width *= fill;
    area.Width *= fill;
    list_.Add(FlatPicture{area, source, Shade(tint)}, *sprite.Texture);
}

Color Painter::Shade(Color color) const {
    const float alpha = color.A * inherited_.Alpha;
    if (inherited_.IsLocked) {
        const float grey = 0.3f * color.R + 0.59f * color.G + 0.11f * color.B;
        color = Lerp(Color{grey, grey, grey}, color, kLockedSaturation);
    }
    return (inherited_.IsPressed ? color * kPressedBrightness : color).WithAlpha(alpha);
}

}  // namespace engine
