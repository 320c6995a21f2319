#pragma once

#include <string>
#include <string_view>

#include "engine/base/time.h"

namespace Korvane {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of a clock and a calendar, from the year 1 to the year 9999.
struct DateTime {
    /// Since the midnight that began the year 1.
    engine::TimeSpan Ticks{};
    DateTimeKind Kind = DateTimeKind::Unspecified;

    /// Throws `ArgumentError` for a day that the calendar does not have.
    static DateTime FromCalendar(int year, int month, int day, engine::TimeSpan timeOfDay = {},
                                 DateTimeKind kind = DateTimeKind::Unspecified);

    bool operator==(const DateTime&) const = default;
};

/// Such as "2024-03-05T07:08:09.1234567", followed by "Z" for universal time and by the offset,
/// such as "+03:00", for local time.
std::string ToText(const DateTime& value);

/// A time with an offset becomes the same instant in local time. Throws `FormatError`.
DateTime ParseDateTime(std::string_view text);

/// Such as "1.02:03:04.0050000"; the days and the fraction are left out when they are zero.
std::string ToText(engine::TimeSpan value);

/// Throws `FormatError`.
engine::TimeSpan ParseTimeSpan(std::string_view text);

}  // namespace Korvane
