/*
 * Turns tagged text into a flat list of characters that each carry their whole style, so that a
 * layout need not know about tags. The parser keeps a current style and a list of open tags:
 * opening a tag changes the style, and closing one rebuilds it from the tags that remain. Open
 * tags are views into the input, which must outlive the parse.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <utf8proc.h>

namespace engine {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr float kScriptScale = 0.6f;
constexpr float kSuperscriptRise = 0.35f;
constexpr float kSubscriptRise = -0.15f;

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"black", "#000000"},  {"white", "#ffffff"},  {"grey", "#808080"},
        {"red", "#ff0000"},    {"green", "#00ff00"},  {"blue", "#0000ff"},
        {"yellow", "#ffff00"}, {"orange", "#ff8000"}, {"purple", "#a020f0"},
    };
    const auto* named = std::ranges::find(kNames, text, [](const auto& c) { return c.first; });
    return Color::FromHtml(named == std::end(kNames) ? text : named->second);
}

/// Sizes and places beyond this many pixels are malformed: summed in a layout they would overflow.
constexpr float kLongestLength = 100'000.0f;

/// A number, or with "%" a share of `whole`.
std::optional<float> ParseLength(std::string_view text, float whole) {
    // With a `whole` of 200, "50%" becomes 50 times 2, which is 100.
    float unit = 1.0f;
    if (text.ends_with('%')) {
        text.remove_suffix(1);
        unit = whole / 100.0f;
    }
    // `std::from_chars` takes a minus sign but no plus sign.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    float number = 0.0f;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Anything left over, as in "12px", is refused. The comparison is negated so that it also
    // refuses NaN, which `std::from_chars` can read.
    if (error != std::errc() || end != last || !(std::abs(number * unit) <= kLongestLength)) {
        return std::nullopt;
    }
    return number * unit;
}

std::string_view Unquoted(std::string_view text) {
    // The size check keeps a single quotation mark from counting as both the first and the last.
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

class Parser {
public:
    Parser(float fontSize, float width) : fontSize_(fontSize), width_(width) {}

    std::vector<RichCharacter> Parse(std::string_view text) && {
        while (!text.empty()) {
            // The search stops at either bracket. In "<b<i>" the first "<" therefore becomes plain
            // text, and "<i>" is still read as a tag.
            const std::size_t end = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            if (end != text.npos && text[end] == '>' && ReadTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                text.remove_prefix(ReadCharacter(text));
            }
        }
        return std::move(characters_);
    }

private:
    struct Tag {
        std::string_view Name;
        std::string_view Value;
    };

    /// Returns the number of bytes read.
    std::size_t ReadCharacter(std::string_view text) {
        utf8proc_int32_t code = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             std::ssize(text), &code);
        Append().Code = length > 0 ? static_cast<char32_t>(code) : kReplacementCharacter;
        // An invalid sequence gives a negative length. Skipping one byte then keeps the parse
        // moving and lets it pick up again at the next valid character.
        return length > 0 ? length : 1;
    }

    bool ReadTag(std::string_view text) {
        if (text.starts_with('/')) {
            return Close(text.substr(1));
        }
        const std::size_t equals = text.find('=');
        const Tag tag{text.substr(0, equals),
                      equals == text.npos ? "" : Unquoted(text.substr(equals + 1))};
        // The split is at the equals sign, so the name includes the space. A sprite is added at
        // once and is not kept open, as there is nothing to close.
        if (tag.Name == "sprite name" && !tag.Value.empty()) {
            Append().Sprite = tag.Value;
            return true;
        }
        if (tag.Name == "pos") {
            const auto position = ParseLength(tag.Value, width_);
            if (!position) {
                return false;
            }
            // Set here and not in `Apply`, because `Close` applies the open tags again and would
            // otherwise move the next character back to this place.
            position_ = position;
        }
        if (!Apply(tag, style_)) {
            return false;
        }
        open_.push_back(tag);
        return true;
    }

    /// Tags may overlap, so the style is built anew from those that stay open.
    bool Close(std::string_view name) {
        // Searched from the end, so that the innermost tag of that name closes.
        const auto tag = std::ranges::find(open_.rbegin(), open_.rend(), name, &Tag::Name);
        if (tag == open_.rend()) {
            return false;
        }
        // The base of a reverse iterator lies one past its element, hence the step before it is
        // taken.
        open_.erase(std::next(tag).base());
        style_ = Plain();
        // The order of opening matters, since "sub" and "sup" work from the size in force when
        // they are applied.
        for (const Tag& other : open_) {
            Apply(other, style_);
        }
        return true;
    }

    bool Apply(const Tag& tag, RichCharacter& style) const {
        if (tag.Name == "color") {
            const auto color = ParseColor(tag.Value);
            style.Color = color ? color : style.Color;
            return color.has_value();
        }
        if (tag.Name == "size") {
            const auto size = ParseLength(tag.Value, fontSize_);
            const bool isRelative = tag.Value.starts_with('+') || tag.Value.starts_with('-');
            // At a font size of 40, "50%" gives 20, "+10" gives 50 and "-10" gives 30; "-50" stops
            // at 0. Relative sizes start from the font size, not from an enclosing tag's size.
            style.Size = size ? std::max(*size + (isRelative ? fontSize_ : 0), 0.0f) : style.Size;
            return size.has_value();
        }
        // The tags below take no value, so "b=1" is refused. The value of "pos" has already been
        // checked by `ReadTag`.
        if (!tag.Value.empty()) {
            return tag.Name == "pos";
        }
        if (tag.Name == "b") {
            style.IsBold = true;
        } else if (tag.Name == "i") {
            style.IsItalic = true;
        } else if (tag.Name == "u") {
            style.IsUnderlined = true;
        } else if (tag.Name == "sub" || tag.Name == "sup") {
            // The rise must be taken before the size shrinks. At size 40, "sup" lifts by 14 and
            // leaves 24; another one inside it lifts by a further 8.4.
            style.Rise += style.Size * (tag.Name == "sub" ? kSubscriptRise : kSuperscriptRise);
            style.Size *= kScriptScale;
        } else {
            return false;
        }
        return true;
    }

    RichCharacter Plain() const {
        RichCharacter style;
        style.Size = fontSize_;
        return style;
    }

    RichCharacter& Append() {
        RichCharacter& character = characters_.emplace_back(style_);
        // Only the first character after the tag carries the position; the rest follow on from it.
        character.Position = std::exchange(position_, std::nullopt);
        return character;
    }

    float fontSize_;
    float width_;
    // `Plain` reads `fontSize_`, which must stay declared above this member to be set first.
    RichCharacter style_ = Plain();
    std::optional<float> position_;
    std::vector<Tag> open_;
    std::vector<RichCharacter> characters_;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize, float width) {
    return Parser(fontSize, width).Parse(text);
}

}  // namespace engine
