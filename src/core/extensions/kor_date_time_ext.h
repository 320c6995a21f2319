#pragma once

#include <string>

#include "core/utils/date_time.h"

/// Each comparison covers every field from the year down to the one it names. The fields are taken
/// as they are, whatever the kinds of the two times.
namespace Korvane::Extensions::KorDateTimeExt {

bool IsSameYear(const DateTime& source, const DateTime& value);
bool IsSameMonth(const DateTime& source, const DateTime& value);
bool IsSameDay(const DateTime& source, const DateTime& value);
bool IsSameHour(const DateTime& source, const DateTime& value);
bool IsSameMinute(const DateTime& source, const DateTime& value);
bool IsSameSecond(const DateTime& source, const DateTime& value);
bool IsSameMillisecond(const DateTime& source, const DateTime& value);

/// The 21 digits of "yyyyMMddHHmmssfffffff".
std::string ToLongTimeStampString(const DateTime& source);

}  // namespace Korvane::Extensions::KorDateTimeExt
