/*
 * Breaks rich text into lines, fits them to a rectangle and paints them. The constructor does the
 * whole layout: it reads the letters, breaks lines at ever smaller scales until they fit, and then
 * places them. Before `Place`, pens count from the start of their line and sizes are unscaled;
 * afterwards both are final, so it must run only once. Painting only reads the result.
 */
#include "engine/ui/text_layout.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/log/log.h"
#include "engine/ui/painter.h"

namespace engine {

namespace {

// In ems. The baseline lies so that capitals and digits are in the middle of their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.25f;
constexpr float kTabWidth = 2.0f;
constexpr float kBoldWeight = 0.025f;
constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineDepth = 0.2f;
constexpr float kUnderlineWidth = 0.08f;
constexpr float kSpriteSize = 1.05f;
/// The room that a glyph's quad leaves around the ink for its smooth edge.
constexpr float kEdgeRoom = 0.06f;

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestScale = 0.05f;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\n' || code == U'\r';
}

// A negative `by` grows the rectangle, as the underline does for its outline.
Rect Inset(const Rect& rect, const Vec2& by) {
    return {rect.X + by.x, rect.Y + by.y, rect.Width - 2.0f * by.x, rect.Height - 2.0f * by.y};
}

}  // namespace

TextLayout::TextLayout(std::string text, TextStyle style, const Rect& rect)
    : text_(std::move(text)), style_(std::move(style)), rect_(rect) {
    // Without a font there are no letters, and painting draws nothing.
    Font* font = Font::Find(style_.Font);
    if (!font) {
        return;
    }
    ReadLetters(*font);

    // A side with no length sets no limit.
    const Vec2 room =
        glm::mix(Vec2(kInfinity), rect.Size(), glm::greaterThan(rect.Size(), Vec2(0)));
    const Vec2 wrapAt = style_.Wrap ? room : Vec2(kInfinity);
    for (float scale = 1.0f;; scale *= kShrinkStep) {
        // The letters stay unscaled and the limit is widened instead: a width of 190 at scale 0.95
        // breaks like 200. Lines are broken anew each time, as a smaller scale lets more letters
        // onto each.
        const std::vector<Line> lines = BreakLines(wrapAt.x / scale);
        const bool fits = glm::all(glm::lessThanEqual(Extent(lines) * scale, room));
        // The last condition ends the loop for text that never fits. It is then placed at that
        // scale, even if it sticks out.
        if (fits || !style_.ShrinkToFit || scale < kSmallestScale) {
            Place(lines, scale);
            break;
        }
    }
}

void TextLayout::Paint(Painter& painter, const TextPaint& paint) const {
    // Layer by layer, so that no outline covers the letter beside it.
    const auto paintOutlines = [&](float drop) {
        // The outline fades together with the text.
        const Color color = paint.OutlineColor.WithAlpha(paint.OutlineColor.A * paint.Fill.A);
        for (const Letter& letter : letters_) {
            PaintLetter(painter, letter, color, paint.OutlineWidth, drop);
        }
    };
    // The shadow is the outline layer moved down, and goes first so that the rest covers it.
    // Without an outline width it is a lowered copy of the letters.
    if (paint.ShadowDepth > 0.0f) {
        paintOutlines(paint.ShadowDepth);
    }
    if (paint.OutlineWidth > 0.0f) {
        paintOutlines(0.0f);
    }
    for (const Letter& letter : letters_) {
        const RichCharacter& character = letter.Character;
        // A colour from a tag replaces the fill but still fades with it: alphas of 0.5 and 0.5
        // give 0.25.
        const Color color = character.Color
                                ? character.Color->WithAlpha(character.Color->A * paint.Fill.A)
                                : paint.Fill;
        PaintLetter(painter, letter, color, 0.0f, 0.0f);
        if (letter.Sprite) {
            const float side = kSpriteSize * character.Size;
            // A line reaches from 0.25 sizes below the baseline to 0.95 above it, so its middle is
            // 0.35 above.
            const float middle = letter.Pen.y + (kLineHeight / 2 - kBaseline) * character.Size;
            painter.Add(*letter.Sprite, {letter.Pen.x, middle - side / 2, side, side},
                        kWhite.WithAlpha(paint.Fill.A));
        }
    }
}

void TextLayout::ReadLetters(Font& font) {
    for (RichCharacter& character : ParseRichText(text_, style_.FontSize, rect_.Width)) {
        Letter letter;
        if (!character.Sprite.empty()) {
            letter.Sprite = Assets::Load<Sprite>("Sprites/" + character.Sprite);
            letter.Advance = kSpriteSize * character.Size;
            // The advance is already set, so a missing sprite leaves a gap of its own size.
            if (!letter.Sprite) {
                Log::Error(fmt::format("There is no sprite \"Sprites/{}\"", character.Sprite));
            }
        } else if (character.Code >= U' ') {
            letter.Shape = &font.GetGlyph(character.Code);
            // The weight thickens both sides, so it counts twice: an advance of 0.5 and a weight
            // of 0.025 at size 40 give 22.
            letter.Advance = (letter.Shape->Advance + 2 * WeightOf(character)) * character.Size;
        }
        letter.Character = std::move(character);
        // Control characters are kept without a shape, because `FillLine` needs the tabs and line
        // feeds.
        letters_.push_back(std::move(letter));
    }
}

float TextLayout::WeightOf(const RichCharacter& character) const {
    return style_.Weight + (character.IsBold ? kBoldWeight : 0.0f);
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width) {
    std::vector<Line> lines;
    // This ends because `FillLine` takes at least one letter, however narrow the width.
    for (std::size_t first = 0; first < letters_.size(); first = lines.back().End) {
        lines.push_back(FillLine(first, width));
    }
    return lines;
}

/// Blanks at the end of a line stay on it, but do not count towards its width.
TextLayout::Line TextLayout::FillLine(std::size_t first, float width) {
    Line line{.First = first, .End = first};
    std::optional<Line> upToLastBlank;
    float pen = 0.0f;
    while (line.End < letters_.size()) {
        Letter& letter = letters_[line.End];
        const RichCharacter& character = letter.Character;
        pen = character.Position.value_or(pen);
        if (character.Code == U'\t') {
            const float tab = kTabWidth * style_.FontSize;
            // Moves on to the next tab stop. At font size 20 the stops are 40 apart, so a pen at
            // 50 advances by 30 to 80.
            letter.Advance = tab - std::fmod(pen, tab);
        }
        const bool isBlank = IsBlank(character.Code);
        // With letters and blanks 10 wide and a width of 45, "ab cde" overflows at "d" and goes
        // back to the blank, so "cde" starts the next line. A word with no blank before it is
        // split where it overflows. The check on `line.End` lets a letter that is too wide have a
        // line to itself.
        if (!isBlank && pen + letter.Advance > width && line.End > first) {
            return upToLastBlank.value_or(line);
        }
        // Written again when the letter is tried on a later line or at another scale.
        letter.Pen.x = pen;
        pen += letter.Advance;
        ++line.End;
        line.Size = std::max(line.Size, character.Size);
        // Checked after the line feed has been counted, so that an empty line still has a height.
        if (character.Code == U'\n') {
            break;
        }
        if (isBlank) {
            upToLastBlank = line;
        } else {
            // A position from a tag can move the pen back, so the width keeps the furthest point
            // reached.
            line.Width = std::max(line.Width, pen);
        }
    }
    return line;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines) {
    Vec2 extent(0.0f);
    for (const Line& line : lines) {
        extent = {std::max(extent.x, line.Width), extent.y + line.Size * kLineHeight};
    }
    return extent;
}

void TextLayout::Place(const std::vector<Line>& lines, float scale) {
    const Vec2 share = PointOf(style_.Alignment);
    const Vec2 anchor = rect_.Min() + rect_.Size() * share;
    // The top of the text relative to the anchor. Two lines of size 20 are 48 high: aligned to the
    // middle they start 24 above it, aligned to the top they start at it.
    float y = Extent(lines).y * (1.0f - share.y);
    for (const Line& line : lines) {
        y -= line.Size * kLineHeight;
        // Each line is shifted by its own width: one 100 wide and centred starts at -50.
        const Vec2 start(-line.Width * share.x, y + line.Size * kBaseline);
        for (std::size_t i = line.First; i < line.End; ++i) {
            Letter& letter = letters_[i];
            letter.Pen = anchor + (start + Vec2(letter.Pen.x, letter.Character.Rise)) * scale;
            letter.Advance *= scale;
            letter.Character.Size *= scale;
        }
    }
}

/// Grown on every side and moved down by shares of its size.
void TextLayout::PaintLetter(Painter& painter, const Letter& letter, const Color& color,
                             float growth, float drop) const {
    const RichCharacter& character = letter.Character;
    const float size = character.Size;
    const Vec2 pen = letter.Pen - Vec2(0.0f, drop * size);
    if (character.IsUnderlined) {
        // As wide as the advance, so that the lines under neighbouring letters meet.
        const Rect line{pen.x, pen.y - kUnderlineDepth * size, letter.Advance,
                        kUnderlineWidth * size};
        FlatPanel panel;
        panel.Area = Inset(line, Vec2(-growth * size));
        panel.Top = panel.Bottom = color;
        painter.Add(panel);
    }
    // Sprites and control characters end here, after any underline has been drawn.
    if (!letter.Shape || !letter.Shape->Atlas) {
        return;
    }

    const Glyph& glyph = *letter.Shape;
    const float weight = WeightOf(character);
    // Growth stops short of the spread to leave room for the smooth edge. The greater the reach,
    // the lower the `Edge` below: half the spread gives 0.25.
    const float reach = std::min(weight + growth, Font::kSpread - kEdgeRoom);
    const Vec2 unused(Font::kSpread - kEdgeRoom - reach);
    // Cuts off the margin that this reach does not use; `Source` is cut in the same proportion, so
    // the glyph is not stretched.
    const Rect area = Inset(glyph.Area, unused);
    const float slant = character.IsItalic ? kItalicSlant : 0.0f;
    // The shift by the weight centres the glyph in its widened advance. For italics, a lower edge
    // beneath the baseline also moves left, which keeps the slant fixed at the baseline.
    painter.Add({.Area = {pen.x + (area.X + weight + area.Y * slant) * size, pen.y + area.Y * size,
                          area.Width * size, area.Height * size},
                 .Source = Inset(glyph.Source, unused * glyph.Source.Size() / glyph.Area.Size()),
                 .Fill = color,
                 .Edge = 0.5f - 0.5f * reach / Font::kSpread,
                 .Slant = slant * area.Height * size},
                *glyph.Atlas);
}

}  // namespace engine
