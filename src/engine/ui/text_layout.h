#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_style.h"

namespace engine {

class Painter;

/// The colours of a text. Lengths are shares of each letter's size.
struct TextPaint {
    Color Fill;
    Color OutlineColor;
    float OutlineWidth = 0.0f;
    float ShadowDepth = 0.0f;
};

/// A rich text set in a rectangle. With no font it is empty.
class TextLayout {
public:
    struct Letter {
        RichCharacter Character;
        const Glyph* Shape = nullptr;
        Ref<engine::Sprite> Sprite;
        /// Where it starts, on the baseline.
        Vec2 Pen{0.0f};
        float Advance = 0.0f;
    };

    TextLayout(std::string text, TextStyle style, const Rect& rect);

    bool IsFor(const std::string& text, const TextStyle& style, const Rect& rect) const {
        return text == text_ && style == style_ && rect == rect_;
    }

    const std::vector<Letter>& Letters() const { return letters_; }

    void Paint(Painter& painter, const TextPaint& paint) const;

private:
    struct Line {
        std::size_t First = 0;
        std::size_t End = 0;
        float Width = 0.0f;
        /// Of its largest letter.
        float Size = 0.0f;
    };

    void ReadLetters(Font& font);
    float WeightOf(const RichCharacter& character) const;
    std::vector<Line> BreakLines(float width);
    Line FillLine(std::size_t first, float width);
    static Vec2 Extent(const std::vector<Line>& lines);
    void Place(const std::vector<Line>& lines, float scale);
    void PaintLetter(Painter& painter, const Letter& letter, const Color& color, float growth,
                     float drop) const;

    std::string text_;
    TextStyle style_;
    Rect rect_;
    std::vector<Letter> letters_;
};

}  // namespace engine
