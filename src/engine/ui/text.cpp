/*
 * Draws a label through a text layout that is kept between paints. The layout is replaced when it
 * no longer answers for the current text, style and rectangle. Colours, outline and shadow are
 * passed in at each paint, so changing them needs no new layout.
 */
#include "engine/ui/text.h"

#include "engine/ui/text_layout.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("Text", &Text::text_)
        .Field("Font", &Text::Font)
        .Field("FontSize", &Text::FontSize)
        .Field("Alignment", &Text::Alignment)
        .Field("Weight", &Text::Weight)
        .Field("Wrap", &Text::Wrap)
        .Field("ShrinkToFit", &Text::ShrinkToFit)
        .Field("OutlineWidth", &Text::OutlineWidth)
        .Field("OutlineColor", &Text::OutlineColor)
        .Field("ShadowDepth", &Text::ShadowDepth);
}

Text::Text() {
    BlocksRaycasts = false;
}

// Defined here because `std::unique_ptr` needs the complete `TextLayout` to delete it.
Text::~Text() = default;

void Text::Paint(Painter& painter, const Rect& rect) {
    const TextStyle& style = *this;
    if (!layout_ || !layout_->IsFor(text_, style, rect)) {
        layout_ = std::make_unique<TextLayout>(text_, style, rect);
    }
    layout_->Paint(painter, {Color, OutlineColor, OutlineWidth, ShadowDepth});
}

}  // namespace engine
