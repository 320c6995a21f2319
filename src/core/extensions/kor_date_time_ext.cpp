/*
 * Tests whether two times agree down to a chosen field by comparing the first digits of their time
 * stamps. A stamp holds its fields from the year down at fixed widths, so an equal prefix means
 * that all the fields in it agree.
 */
#include "core/extensions/kor_date_time_ext.h"

#include <string_view>

namespace Korvane::Extensions::KorDateTimeExt {

namespace {

/// Compares as many digits of the two time stamps as `fields` has letters.
bool AgreeIn(std::string_view fields, const DateTime& a, const DateTime& b) {
    // Only the length of `fields` matters. "yyyyMM" has six letters, so 202401 from a January
    // stamp is compared with 202402 from a February one, and they differ.
    return ToLongTimeStampString(a).starts_with(ToLongTimeStampString(b).substr(0, fields.size()));
}

}  // namespace

bool IsSameYear(const DateTime& source, const DateTime& value) {
    return AgreeIn("yyyy", source, value);
}

bool IsSameMonth(const DateTime& source, const DateTime& value) {
    return AgreeIn("yyyyMM", source, value);
}

bool IsSameDay(const DateTime& source, const DateTime& value) {
    return AgreeIn("yyyyMMdd", source, value);
}

bool IsSameHour(const DateTime& source, const DateTime& value) {
    return AgreeIn("yyyyMMddHH", source, value);
}

bool IsSameMinute(const DateTime& source, const DateTime& value) {
    return AgreeIn("yyyyMMddHHmm", source, value);
}

bool IsSameSecond(const DateTime& source, const DateTime& value) {
    return AgreeIn("yyyyMMddHHmmss", source, value);
}

bool IsSameMillisecond(const DateTime& source, const DateTime& value) {
    return AgreeIn("yyyyMMddHHmmssfff", source, value);
}

std::string ToLongTimeStampString(const DateTime& source) {
    // Without its kind, the text depends on the ticks alone.
    std::string text = ToText(DateTime{source.Ticks, DateTimeKind::Unspecified});
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    return text;
}

}  // namespace Korvane::Extensions::KorDateTimeExt
