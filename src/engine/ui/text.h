#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_style.h"

namespace engine {

class TextLayout;

/// A label in rich text, sharp at any size. On a plain transform it is aligned about the object's
/// position. Unlike other graphics it lets the pointer through, unless told otherwise.
class Text : public Graphic, public TextStyle {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text();
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    /// A share of the font size. With the weight it can come to about 0.2.
    float OutlineWidth = 0.0f;
    engine::Color OutlineColor = kBlack;
    /// How far the outline is drawn out downwards, as a share of the font size.
    float ShadowDepth = 0.0f;

    bool IsDrawn() const override { return !text_.empty(); }
    void Paint(Painter& painter, const Rect& rect) override;

private:
    std::string text_;
    /// Made when the text is drawn, so that a run with no picture never opens a font.
    std::unique_ptr<TextLayout> layout_;
};

}  // namespace engine
