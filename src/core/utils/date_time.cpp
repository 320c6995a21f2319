#include "core/utils/date_time.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>

#include <fmt/core.h>
#include <re2/re2.h>

#include "engine/base/errors.h"

namespace Korvane {

namespace {

using engine::TimeSpan;
using std::chrono::days;
using std::chrono::floor;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / 1 / 1;
constexpr TimeSpan kEndOfCalendar =
    std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - kFirstDay;
constexpr std::size_t kFractionDigits = 7;
constexpr std::uint64_t kTicksPerDay = TimeSpan(days(1)).count();

/// Hours, minutes, seconds and fraction, as four groups.
constexpr std::string_view kClockPattern = R"(([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{1,7}))?)";

struct ClockReading {
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;
    std::string Fraction;

    TimeSpan TimeOfDay() const {
        const std::string ticks = Fraction + std::string(kFractionDigits - Fraction.size(), '0');
        return hours(Hours) + minutes(Minutes) + seconds(Seconds) + TimeSpan(std::stoi(ticks));
    }
};

std::string ClockText(TimeSpan timeOfDay, bool needsFraction) {
    const std::chrono::hh_mm_ss clock(timeOfDay);
    const auto fraction = clock.subseconds().count();
    return fmt::format("{:02}:{:02}:{:02}{}", clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count(),
                       needsFraction || fraction != 0 ? fmt::format(".{:07}", fraction) : "");
}

/// How far local time is ahead of universal time at an instant.
minutes LocalOffsetAt(TimeSpan universal) {
    const std::time_t time = (kFirstDay + floor<seconds>(universal)).time_since_epoch().count();
    std::tm local{};
    localtime_r(&time, &local);
    return std::chrono::duration_cast<minutes>(seconds(local.tm_gmtoff));
}

std::string ZoneText(const DateTime& value) {
    if (value.Kind != DateTimeKind::Local) {
        return value.Kind == DateTimeKind::Utc ? "Z" : "";
    }
    // The first look-up only finds the instant roughly, which matters near a change of the clocks.
    const auto offset = LocalOffsetAt(value.Ticks - LocalOffsetAt(value.Ticks)).count();
    return fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                       std::abs(offset) % 60);
}

minutes ParseOffset(const std::string& zone) {
    const minutes offset = hours(std::stoi(zone.substr(1, 2))) + minutes(std::stoi(zone.substr(4)));
    return zone.front() == '-' ? -offset : offset;
}

bool IsOnCalendar(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           (std::chrono::year(year) / month / day).ok();
}

bool IsOnCalendar(TimeSpan sinceFirstDay) {
    return sinceFirstDay >= TimeSpan::zero() && sinceFirstDay < kEndOfCalendar;
}

engine::FormatError NotADateTime(std::string_view text) {
    return engine::FormatError(fmt::format("'{}' is not a date and time.", text));
}

}  // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, TimeSpan timeOfDay,
                                DateTimeKind kind) {
    if (!IsOnCalendar(year, month, day)) {
        throw engine::ArgumentError(fmt::format("There is no day {}-{}-{}.", year, month, day));
    }
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return {date - kFirstDay + timeOfDay, kind};
}

std::string ToText(const DateTime& value) {
    const days wholeDays = floor<days>(value.Ticks);
    const std::chrono::year_month_day date(kFirstDay + wholeDays);
    return fmt::format("{:04}-{:02}-{:02}T{}{}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       ClockText(value.Ticks - wholeDays, true), ZoneText(value));
}

DateTime ParseDateTime(std::string_view text) {
    static const RE2 pattern(
        fmt::format(R"((\d\d\d\d)-(\d\d)-(\d\d)T{}(Z|[+-][01]\d:[0-5]\d)?)", kClockPattern));
    int year = 0;
    int month = 0;
    int day = 0;
    ClockReading clock;
    std::string zone;
    if (!RE2::FullMatch(text, pattern, &year, &month, &day, &clock.Hours, &clock.Minutes,
                        &clock.Seconds, &clock.Fraction, &zone) ||
        !IsOnCalendar(year, month, day)) {
        throw NotADateTime(text);
    }
    const TimeSpan ticks = DateTime::FromCalendar(year, month, day, clock.TimeOfDay()).Ticks;
    if (zone.empty() || zone == "Z") {
        return {ticks, zone.empty() ? DateTimeKind::Unspecified : DateTimeKind::Utc};
    }
    // The offset may carry the instant, or the local time, past either end of the calendar, where
    // it could not be written.
    const TimeSpan universal = ticks - ParseOffset(zone);
    const TimeSpan local = universal + LocalOffsetAt(universal);
    if (!IsOnCalendar(universal) || !IsOnCalendar(local)) {
        throw NotADateTime(text);
    }
    return {local, DateTimeKind::Local};
}

std::string ToText(TimeSpan value) {
    // Unsigned, because the lowest span has no positive twin.
    const auto ticks = static_cast<std::uint64_t>(value.count());
    const std::uint64_t length = value.count() < 0 ? 0 - ticks : ticks;
    const std::uint64_t wholeDays = length / kTicksPerDay;
    return fmt::format("{}{}{}", value.count() < 0 ? "-" : "",
                       wholeDays > 0 ? fmt::format("{}.", wholeDays) : "",
                       ClockText(TimeSpan(length % kTicksPerDay), false));
}

TimeSpan ParseTimeSpan(std::string_view text) {
    static const RE2 pattern(fmt::format(R"((-?)(?:(\d{{1,8}})\.)?{})", kClockPattern));
    constexpr std::uint64_t kLongest = std::numeric_limits<TimeSpan::rep>::max();
    std::string minus;
    std::string dayDigits;
    ClockReading clock;
    if (RE2::FullMatch(text, pattern, &minus, &dayDigits, &clock.Hours, &clock.Minutes,
                       &clock.Seconds, &clock.Fraction)) {
        const std::uint64_t wholeDays = std::stoull("0" + dayDigits);
        const std::uint64_t length = wholeDays * kTicksPerDay + clock.TimeOfDay().count();
        if (wholeDays <= kLongest / kTicksPerDay && length <= kLongest + minus.size()) {
            return TimeSpan(static_cast<TimeSpan::rep>(minus.empty() ? length : 0 - length));
        }
    }
    throw engine::FormatError(fmt::format("'{}' is not a time span.", text));
}

}  // namespace Korvane
