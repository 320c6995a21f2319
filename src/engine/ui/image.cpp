/*
 * Paints either a tinted sprite or a flat panel, with the fill clamped to between 0 and 1.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace engine {

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>()
        .Field("Sprite", &Image::Sprite)
        .Field("FillAmount", &Image::FillAmount)
        .Field("CornerRadius", &Image::CornerRadius)
        .Field("BottomColor", &Image::BottomColor)
        .Field("BorderWidth", &Image::BorderWidth)
        .Field("BorderColor", &Image::BorderColor)
        .Field("Softness", &Image::Softness);
}

void Image::Paint(Painter& painter, const Rect& rect) {
    const float fill = Clamp01(FillAmount);
    if (Sprite) {
        painter.Add(*Sprite, rect, Color, fill);
        return;
    }
    // The area stays whole and only the visible part narrows, so a partly filled panel is cut off,
    // not squeezed. At a fill of 0.5, a panel at X 10 and 200 wide shows from 10 to 110. A full
    // one sets no limit.
    painter.Add(FlatPanel{
        .Area = rect,
        .Top = Color,
        .Bottom = BottomColor.value_or(Color),
        .CornerRadius = CornerRadius,
        .BorderWidth = BorderWidth,
        .BorderColor = BorderColor,
        .Softness = Softness,
        .Visible = fill < 1.0f ? std::optional(Rect{rect.X, rect.Y, rect.Width * fill, rect.Height})
                               : std::nullopt});
}

}  // namespace engine
