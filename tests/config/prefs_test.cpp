/*
 * Checks that preferences are stored as exact texts and read back as the same values. The tests
 * write through a typed setter, compare the stored string, then read it through the typed getter.
 * A missing key yields the given default, while a text that is present but unreadable throws. Enum
 * keys and plain keys share entries, since a key counts only by its text.
 */
#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

#include "config/prefs/kor_enum_ext.h"
#include "support/test_runtime.h"

namespace Korvane {
namespace {

using namespace std::chrono_literals;
namespace KorPrefs = Engine::Data::Configuration::Prefs::KorPrefs;
namespace KorEnumExt = Engine::Data::Extensions::KorEnumExt;
using engine::TimeSpan;

enum class Slot { First, Second };

enum class Sides { None = 0, Left = 1, Right = 2, Top = 4 };

constexpr Sides operator|(Sides a, Sides b) {
    return static_cast<Sides>(static_cast<int>(a) | static_cast<int>(b));
}

struct Score {
    static void Describe(engine::TypeBuilder<Score>& type) { type.Field("Points", &Score::Points); }

    int Points = 0;
};

/// Moves the process to another time zone for as long as it lives.
class TimeZone {
public:
    // Remembers whether TZ was set at all, because an unset variable has to be removed again, not
    // restored as empty. tzset must follow each change for the C library to take it up.
    explicit TimeZone(const char* rule) {
        if (const char* before = std::getenv("TZ")) {
            before_ = before;
        }
        ::setenv("TZ", rule, 1);
        ::tzset();
    }
    ~TimeZone() {
        before_ ? ::setenv("TZ", before_->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> before_;
};

class TypedPreferences : public testing::Test {
protected:
    support::TestRuntime runtime;
};

TEST_F(TypedPreferences, AKeyOfAnyTypeReachesTheEntryOfItsText) {
    EXPECT_TRUE(KorEnumExt::GetBool(Slot::Second, true));
    KorEnumExt::SetBool(Slot::Second, false);
    // The bool is stored as the integer 0; the default of -1 would reveal a missing entry.
    EXPECT_EQ(engine::Preferences::GetInt("Second", -1), 0);
    EXPECT_FALSE(KorPrefs::GetBool("Second", true));

    KorPrefs::SetInt(42, 5);
    // A stored 5 reads as true, not only a stored 1.
    EXPECT_TRUE(KorPrefs::GetBool("42"));
}

TEST_F(TypedPreferences, TimeSpansHaveExactTexts) {
    // One tick is 100 nanoseconds, so 5 ms is 50000 ticks, written .0050000, and 26 hours become
    // 1.02. The smallest span is one tick larger in magnitude than the largest, so its sign cannot
    // simply be flipped before writing.
    const std::pair<TimeSpan, const char*> cases[] = {
        {0s, "00:00:00"},
        {26h + 3min + 4s + 5ms, "1.02:03:04.0050000"},
        {TimeSpan(-1), "-00:00:00.0000001"},
        {TimeSpan::max(), "10675199.02:48:05.4775807"},
        {TimeSpan::min(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& [span, text] : cases) {
        KorPrefs::SetTimeSpan("key", span);
        EXPECT_EQ(KorPrefs::GetString("key"), text);
        EXPECT_EQ(KorPrefs::GetTimeSpan("key", 1h).count(), span.count()) << text;
    }
    EXPECT_EQ(KorPrefs::GetTimeSpan("missing", 1h), 1h);
}

TEST_F(TypedPreferences, DateTimesHaveExactTextsAndKeepTheirKind) {
    // Local time is UTC-03:30, and summer time starts on the second Sunday of March, the 10th in
    // 2024. At 02:00 the clocks move to 03:00, hence the offset -02:30 in the last case.
    const TimeZone zone("WIN3:30SUM,M3.2.0,M11.1.0");
    const TimeSpan morning = 7h + 8min + 9s + TimeSpan(1234567);
    const std::pair<DateTime, const char*> cases[] = {
        {{}, "0001-01-01T00:00:00.0000000"},
        {DateTime::FromCalendar(9999, 12, 31, 24h - TimeSpan(1)), "9999-12-31T23:59:59.9999999"},
        {DateTime::FromCalendar(2024, 3, 5, morning, DateTimeKind::Utc),
         "2024-03-05T07:08:09.1234567Z"},
        {DateTime::FromCalendar(2024, 2, 29, 0s, DateTimeKind::Local),
         "2024-02-29T00:00:00.0000000-03:30"},
        {DateTime::FromCalendar(2024, 3, 10, 3h, DateTimeKind::Local),
         "2024-03-10T03:00:00.0000000-02:30"},
    };
    for (const auto& [time, text] : cases) {
        KorPrefs::SetDateTime("key", time);
        EXPECT_EQ(KorPrefs::GetString("key"), text);
        EXPECT_EQ(KorPrefs::GetDateTime("key"), time) << text;
    }
    // A text with an offset reads as local time, which is what is written again. Both the instant
    // and its local time must be on the calendar.
    const std::pair<const char*, const char*> readings[] = {
        {"2024-01-01T12:00:00.5+03:00", "2024-01-01T05:30:00.5000000-03:30"},
        {"0001-01-01T08:30:00+05:00", "0001-01-01T00:00:00.0000000-03:30"},
        {"0001-01-01T08:29:59.9999999+05:00", nullptr},
        {"9999-12-31T19:59:59.9999999-04:00", "9999-12-31T20:29:59.9999999-03:30"},
    };
    // The first text is 09:00:00.5 in UTC and so 05:30:00.5 local. The second lands on the first
    // local midnight of the calendar. The third is one tick earlier: its instant still exists in
    // UTC, but its local time does not.
    for (const auto& [read, written] : readings) {
        KorPrefs::SetString("key", read);
        if (written == nullptr) {
            EXPECT_THROW(KorPrefs::GetDateTime("key"), engine::FormatError) << read;
            continue;
        }
        const DateTime time = KorPrefs::GetDateTime("key");
        EXPECT_EQ(ToText(time), written) << read;
        EXPECT_EQ(ParseDateTime(written), time) << written;
    }
}

TEST_F(TypedPreferences, EnumerationsAreStoredByName) {
    // Left and Top make 5 and are written as both names. 9 contains a bit without a name, so the
    // whole value is written as a number.
    const std::pair<Sides, const char*> cases[] = {
        {Sides::None, "None"}, {Sides::Left | Sides::Top, "Left, Top"}, {Sides{9}, "9"}};
    for (const auto& [sides, text] : cases) {
        KorPrefs::SetEnum("key", sides);
        EXPECT_EQ(KorPrefs::GetString("key"), text);
        EXPECT_EQ(KorPrefs::GetEnum("key", Sides::Right), sides);
    }
    EXPECT_EQ(KorPrefs::GetEnum("missing", Slot::Second), Slot::Second);
}

TEST_F(TypedPreferences, AnUnreadableTextIsAnErrorAndStaysStored) {
    // Each text has to fail in all four readers. The lower-case second shows that enum names are
    // matched with their case, and 10675199.02:48:05.4775808 is one tick past the largest span.
    // The last two lie one tick before year 1 and at the start of year 10000 in UTC, so they fail
    // in any time zone.
    for (const char* text :
         {"second", "1x", "24:00:00", "10675199.02:48:05.4775808", "99999999.00:00:00",
          "2023-02-29T00:00:00", "0000-01-01T00:00:00", "0001-01-01T00:00:00+05:00",
          "0001-01-01T04:59:59.9999999+05:00", "9999-12-31T20:00:00-04:00"}) {
        KorPrefs::SetString("key", text);
        EXPECT_THROW(KorPrefs::GetDateTime("key"), engine::FormatError) << text;
        EXPECT_THROW(KorPrefs::GetTimeSpan("key"), engine::FormatError) << text;
        EXPECT_THROW(KorPrefs::GetEnum<Slot>("key"), engine::ArgumentError) << text;
        EXPECT_THROW(KorEnumExt::GetObject<Score>("key"), engine::DataError) << text;
        // A failed read must not delete or replace the entry.
        EXPECT_EQ(KorPrefs::GetString("key"), text);
    }
}

TEST_F(TypedPreferences, ARecordLastsAcrossLaunches) {
    EXPECT_FALSE(KorEnumExt::GetObject<Score>(Slot::First));
    KorEnumExt::SetObject(Slot::First, Score{12});
    runtime.Relaunch();

    EXPECT_EQ(KorPrefs::GetString("First"), R"({"Points":12})");
    EXPECT_EQ(KorEnumExt::GetObject<Score>(Slot::First).value().Points, 12);
    const engine::AnyRecord record = KorEnumExt::GetObject(Slot::First, engine::TypeOf<Score>());
    EXPECT_EQ(record.As<Score>()->Points, 12);
    // The record remembers its type and refuses to be read as another.
    EXPECT_THROW(record.As<DateTime>(), engine::InvalidCastError);
}

}  // namespace
}  // namespace Korvane
