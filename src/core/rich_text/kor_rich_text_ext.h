/*
 * Builds markup strings by putting a text between an opening and a closing tag, or by appending a
 * control character. The functions return new strings, so calls can be nested to combine styles.
 * The relative and percent sizes format their value as text first and then go through ToSize.
 */
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/math/color.h"

/// Wraps a text in the text renderer's markup.
namespace Korvane::RichText::Extensions::KorStringExt {

/// A number, or a text that is inserted as it is.
template <class T>
concept TagValue =
    std::integral<T> || std::floating_point<T> || std::convertible_to<const T&, std::string_view>;

inline std::string ToBold(std::string_view src) {
    return fmt::format("<b>{}</b>", src);
}

inline std::string ToItalic(std::string_view src) {
    return fmt::format("<i>{}</i>", src);
}

inline std::string ToUnderline(std::string_view src) {
    return fmt::format("<u>{}</u>", src);
}

inline std::string ToSubscript(std::string_view src) {
    return fmt::format("<sub>{}</sub>", src);
}

inline std::string ToSuperscript(std::string_view src) {
    return fmt::format("<sup>{}</sup>", src);
}

// Neither argument is escaped, so markup inside src stays active, and value lands in the tag
// exactly as given.
inline std::string ToColor(std::string_view src, std::string_view value) {
    return fmt::format("<color={}>{}</color>", value, src);
}

/// Alpha is left out.
inline std::string ToColor(std::string_view src, const engine::Color& value) {
    return ToColor(src, "#" + value.ToHtmlRgb());
}

std::string ToPosition(std::string_view src, const TagValue auto& value) {
    return fmt::format("<pos={}>{}</pos>", value, src);
}

std::string ToSize(std::string_view src, const TagValue auto& value) {
    return fmt::format("<size={}>{}</size>", value, src);
}

// The sign becomes part of the tag's value: ToSizeIncrement("a", 5) gives <size=+5>a</size>. The
// formatted string is itself a TagValue, which is why ToSize accepts it.
std::string ToSizeIncrement(std::string_view src, const TagValue auto& value) {
    return ToSize(src, fmt::format("+{}", value));
}

std::string ToSizeDecrement(std::string_view src, const TagValue auto& value) {
    return ToSize(src, fmt::format("-{}", value));
}

// The percent sign follows the number, so 50 gives <size=50%>.
std::string ToSizePercent(std::string_view src, const TagValue auto& value) {
    return ToSize(src, fmt::format("{}%", value));
}

// The line break comes after the text, not before it.
inline std::string ToLineFeed(std::string_view src) {
    return std::string(src) + '\n';
}

inline std::string ToTab(std::string_view src) {
    return std::string(src) + '\t';
}

}  // namespace Korvane::RichText::Extensions::KorStringExt
