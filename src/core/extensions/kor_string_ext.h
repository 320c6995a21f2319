#pragma once

#include <optional>
#include <string>
#include <string_view>

// Here white space is the space alone, except in the two that spell it `WhiteSpace`.

namespace Korvane::Extensions::KorCharExt {

constexpr bool IsWhitespace(char32_t source) {
    return source == U' ';
}
constexpr bool IsNotWhitespace(char32_t source) {
    return !IsWhitespace(source);
}

}  // namespace Korvane::Extensions::KorCharExt

namespace Korvane::Extensions::KorStringExt {

using Nullable = std::optional<std::string_view>;

constexpr bool IsEmpty(std::string_view source) {
    return source.empty();
}
constexpr bool IsNotEmpty(std::string_view source) {
    return !source.empty();
}

/// Exactly one space.
constexpr bool IsWhitespace(std::string_view source) {
    return source == " ";
}
constexpr bool IsNotWhitespace(std::string_view source) {
    return !IsWhitespace(source);
}

constexpr bool IsEmptyOrWhitespace(std::string_view source) {
    return IsEmpty(source) || IsWhitespace(source);
}
constexpr bool IsNotEmptyOrWhitespace(std::string_view source) {
    return !IsEmptyOrWhitespace(source);
}

/// Any number of spaces, or none.
constexpr bool IsBlank(std::string_view source) {
    return source.find_first_not_of(' ') == std::string_view::npos;
}
constexpr bool IsNotBlank(std::string_view source) {
    return !IsBlank(source);
}

constexpr bool IsNullOrEmpty(Nullable source) {
    return !source || source->empty();
}
constexpr bool IsNotNullOrEmpty(Nullable source) {
    return !IsNullOrEmpty(source);
}

constexpr bool IsNullOrBlank(Nullable source) {
    return !source || IsBlank(*source);
}
constexpr bool IsNotNullOrBlank(Nullable source) {
    return !IsNullOrBlank(source);
}

/// Any Unicode white space counts.
bool IsNullOrWhiteSpace(Nullable source);
inline bool IsNotNullOrWhiteSpace(Nullable source) {
    return !IsNullOrWhiteSpace(source);
}

// Indices count 16-bit code units, and are -1 when nothing is found.

/// `n` counts from 1. Throws `ArgumentError` when `startIndex` or `n` does not fit the text.
int IndexOfNth(std::u16string_view source, char16_t value, int startIndex, int n);
int IndexOfNth(std::u16string_view source, char16_t value, int n);

/// In any script.
int IndexOfFirstDigit(std::u16string_view source);
int IndexOfFirstLetter(std::u16string_view source);

std::string AppendNewLineStart(Nullable source);
std::string AppendNewLineEnd(Nullable source);

}  // namespace Korvane::Extensions::KorStringExt
