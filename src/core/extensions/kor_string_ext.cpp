/*
 * Searches and tests text by Unicode category, and adds line breaks to text that may be missing.
 * The white space test decodes UTF-8 one character at a time, while the index searches walk UTF-16
 * units, so that their results can index the same view.
 */
#include "core/extensions/kor_string_ext.h"

#include <algorithm>

#include <fmt/core.h>
#include <utf8proc.h>

#include "engine/base/errors.h"

namespace Korvane::Extensions::KorStringExt {

namespace {

bool IsInCategories(utf8proc_int32_t character, utf8proc_category_t first,
                    utf8proc_category_t last) {
    const utf8proc_category_t category = utf8proc_category(character);
    // The range test relies on the order of the library's enumeration, where the letter categories
    // stand side by side from LU to LO, as do the separators from ZS to ZP.
    return category >= first && category <= last;
}

bool IsUnicodeWhiteSpace(utf8proc_int32_t character) {
    constexpr utf8proc_int32_t kNextLine = 0x85;
    // Tab to carriage return and the next-line character are control characters by category, so
    // the separator range would miss them.
    return (character >= '\t' && character <= '\r') || character == kNextLine ||
           IsInCategories(character, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

int IndexOfFirstIn(std::u16string_view source, utf8proc_category_t first,
                   utf8proc_category_t last) {
    const auto found = std::ranges::find_if(
        source, [&](char16_t unit) { return IsInCategories(unit, first, last); });
    return found == source.end() ? -1 : static_cast<int>(found - source.begin());
}

[[noreturn]] void ThrowOutOfRange(std::string_view parameter, std::string_view message) {
    throw engine::ArgumentError(fmt::format("{} (parameter \"{}\")", message, parameter));
}

}  // namespace

bool IsNullOrWhiteSpace(Nullable source) {
    for (std::string_view rest = source.value_or(""); !rest.empty();) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(
            reinterpret_cast<const utf8proc_uint8_t*>(rest.data()), std::ssize(rest), &character);
        // Bytes that are not valid UTF-8 give a negative length and count as text. Missing or
        // empty text never enters the loop, so the result is true.
        if (length <= 0 || !IsUnicodeWhiteSpace(character)) {
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(length));
    }
    return true;
}

int IndexOfNth(std::u16string_view source, char16_t value, int startIndex, int n) {
    const auto length = static_cast<int>(source.size());
    if (startIndex < 0 || startIndex > length) {
        ThrowOutOfRange("startIndex",
                        "Index was out of range. Must be non-negative and less than the size of "
                        "the collection");
    }
    // No more matches can exist than units remain: with length 5 and start 3, `n` may be at most
    // 2. Zero is let through, but the count starts at 1 on the first match, so the search then
    // ends with -1.
    if (n < 0 || n > length - startIndex) {
        ThrowOutOfRange("n",
                        "n must be positive and count must refer to a location within the string.");
    }
    for (int i = startIndex, count = 0; i < length; ++i) {
        // The count grows only on a match. In "a,b,c" the second comma is at index 3, counted from
        // the start of the text and not from `startIndex`.
        if (source[static_cast<std::size_t>(i)] == value && ++count == n) {
            return i;
        }
    }
    return -1;
}

int IndexOfNth(std::u16string_view source, char16_t value, int n) {
    return IndexOfNth(source, value, 0, n);
}

int IndexOfFirstDigit(std::u16string_view source) {
    return IndexOfFirstIn(source, UTF8PROC_CATEGORY_ND, UTF8PROC_CATEGORY_ND);
}

int IndexOfFirstLetter(std::u16string_view source) {
    return IndexOfFirstIn(source, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}

std::string AppendNewLineStart(Nullable source) {
    return '\n' + std::string(source.value_or(""));
}

std::string AppendNewLineEnd(Nullable source) {
    return std::string(source.value_or("")) + '\n';
}

}  // namespace Korvane::Extensions::KorStringExt
