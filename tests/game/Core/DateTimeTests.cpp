/*
 * Checks DateTime's ISO text, Unix seconds, time zone conversion, arithmetic and calendar fields
 * against fixed values. Tests that depend on local time first set a ScopedTimeZone, so the offsets
 * come from the rule named in the test and not from the machine. Two tables drive the text tests:
 * one formats a value and parses it back, the other lists texts that must not parse.
 */
#include "game/Core/DateTime.h"

#include "tests/game/Core/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace game {

// GoogleTest finds this overload through the namespace of DateTime, so it has to stand in game
// itself and not in the unnamed namespace below. Printing ticks and kind lets a failure show
// values that differ only in kind.
void PrintTo(const DateTime& value, std::ostream* out) {
    *out << value.Ticks() << " ticks, kind " << static_cast<int>(value.Kind());
}

namespace {

using testing::CENTRAL_EUROPE;
using testing::INDIA;
using testing::ScopedTimeZone;
using testing::US_EAST;

constexpr int64_t SECOND = DateTime::TICKS_PER_SECOND;

struct IsoCase {
    const char* name;
    const char* timeZone;
    DateTime value;
    const char* text;
};

// GoogleTest prints a failing parameter with this operator, so the row's name appears in place of
// its raw bytes.
std::ostream& operator<<(std::ostream& out, const IsoCase& row) { return out << row.name; }

class DateTimeIsoText : public ::testing::TestWithParam<IsoCase> {};

TEST_P(DateTimeIsoText, FormatsAndParsesBack) {
    const IsoCase& row = GetParam();
    // The zone must be in force before the text is made or read, because the offset of a Local
    // value comes from the zone set at that moment.
    ScopedTimeZone zone(row.timeZone);
    EXPECT_EQ(row.value.ToIsoString(), row.text);
    EXPECT_EQ(DateTime::ParseIso(row.text), row.value);
}

const DateTime MARCH_FIRST(2024, 3, 1, 9, 5, 30);
// Holds a wall-clock time without an offset. The same value therefore reads +02:00, -04:00 or
// +05:30 in the rows below, depending on the row's zone.
const DateTime JULY_FIRST_LOCAL(2024, 7, 1, 12, 0, 0, DateTimeKind::Local);

INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeIsoText,
    ::testing::Values(
        IsoCase{"Default", CENTRAL_EUROPE, DateTime(), "0001-01-01T00:00:00"},
        IsoCase{"NoFraction", CENTRAL_EUROPE, MARCH_FIRST, "2024-03-01T09:05:30"},
        IsoCase{"QuarterSecond", CENTRAL_EUROPE, MARCH_FIRST.AddTicks(2'500'000), "2024-03-01T09:05:30.25"},
        IsoCase{"OneTick", CENTRAL_EUROPE, MARCH_FIRST.AddTicks(1), "2024-03-01T09:05:30.0000001"},
        IsoCase{"SevenDigits", CENTRAL_EUROPE, MARCH_FIRST.AddTicks(1'234'567), "2024-03-01T09:05:30.1234567"},
        IsoCase{"TrailingZerosDropped", CENTRAL_EUROPE, MARCH_FIRST.AddTicks(1'200'000), "2024-03-01T09:05:30.12"},
        IsoCase{"Utc", CENTRAL_EUROPE, DateTime(2024, 3, 1, 9, 5, 30, DateTimeKind::Utc), "2024-03-01T09:05:30Z"},
        IsoCase{"LocalWinter", CENTRAL_EUROPE, DateTime(2024, 1, 15, 8, 0, 0, DateTimeKind::Local),
                "2024-01-15T08:00:00+01:00"},
        IsoCase{"LocalSummer", CENTRAL_EUROPE, JULY_FIRST_LOCAL.AddTicks(5'000'000), "2024-07-01T12:00:00.5+02:00"},
        IsoCase{"LocalWest", US_EAST, JULY_FIRST_LOCAL, "2024-07-01T12:00:00-04:00"},
        IsoCase{"LocalHalfHour", INDIA, JULY_FIRST_LOCAL, "2024-07-01T12:00:00+05:30"},
        IsoCase{"LeapDay", CENTRAL_EUROPE, DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc),
                "2024-02-29T23:59:59Z"},
        IsoCase{"Latest", CENTRAL_EUROPE, DateTime(DateTime::MAX_TICKS, DateTimeKind::Unspecified),
                "9999-12-31T23:59:59.9999999"}),
    [](const auto& info) { return std::string(info.param.name); });

class DateTimeRejectedText : public ::testing::TestWithParam<const char*> {};

TEST_P(DateTimeRejectedText, DoesNotParse) { EXPECT_EQ(DateTime::ParseIso(GetParam()), std::nullopt); }

// Each text breaks one rule of the strict form: nothing at all, no time, a blank for the T, days
// missing from the month, 29 February outside a leap year, year 0, hour 24, a point without
// digits, an eighth fraction digit, an offset without its colon, characters after the zone, and
// month 13.
INSTANTIATE_TEST_SUITE_P(Table, DateTimeRejectedText,
                         ::testing::Values("", "2024-03-01", "2024-03-01 09:05:30", "2024-02-30T00:00:00",
                                           "2023-02-29T00:00:00", "0000-01-01T00:00:00", "2024-03-01T24:00:00",
                                           "2024-03-01T09:05:30.", "2024-03-01T09:05:30.12345678",
                                           "2024-03-01T09:05:30+0200", "2024-03-01T09:05:30Zx",
                                           "2024-03-01T09:05:30+02:00 ", "2024-13-01T00:00:00"));

TEST(DateTime, ParsedForeignOffsetBecomesThisMachinesLocalTime) {
    ScopedTimeZone zone(CENTRAL_EUROPE);
    const auto parsed = DateTime::ParseIso("2024-07-01T12:00:00-04:00");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Local);
    // 12:00 at -04:00 is 16:00 UTC, which is 18:00 in Central European summer time.
    EXPECT_EQ(*parsed, DateTime(2024, 7, 1, 18, 0, 0, DateTimeKind::Local));
}

TEST(DateTime, UnixSecondsRoundDownAndConvertLocalTimes) {
    ScopedTimeZone zone(CENTRAL_EUROPE);
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc).ToUnixSeconds(), 1'709'251'200);
    // 01:00 local time in winter is 00:00 UTC, hence the same count as the line above.
    EXPECT_EQ(DateTime(2024, 3, 1, 1, 0, 0, DateTimeKind::Local).ToUnixSeconds(), 1'709'251'200);
    // Half a second before the epoch is -0.5 s. Rounding down gives -1, where plain integer
    // division would cut it to 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddTicks(SECOND / 2).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'709'251'200).ToUnixSeconds(), 1'709'251'200);
}

TEST(DateTime, LocalAndUniversalConversionsFollowDaylightSaving) {
    ScopedTimeZone zone(CENTRAL_EUROPE);
    const DateTime winterUtc(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime summerUtc(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    // The offset is that of the converted date and not of today: one hour in January, two in July.
    EXPECT_EQ(winterUtc.ToLocalTime(), DateTime(2024, 1, 15, 13, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(summerUtc.ToLocalTime(), DateTime(2024, 7, 15, 14, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(summerUtc.ToLocalTime().ToUniversalTime(), summerUtc);
    // A value that is already Utc comes back unchanged, with no second shift.
    EXPECT_EQ(summerUtc.ToUniversalTime(), summerUtc);
}

TEST(DateTime, DatePartAndCalendarFieldsOfLocalEvening) {
    ScopedTimeZone zone(CENTRAL_EUROPE);
    // 23:30 UTC on the last day of February is already the first of March in Berlin.
    const DateTime local = DateTime(2024, 2, 29, 23, 30, 0, DateTimeKind::Utc).ToLocalTime();
    EXPECT_EQ(local.Date(), DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(local.Year(), 2024);
    EXPECT_EQ(local.Month(), 3);
    EXPECT_EQ(local.Day(), 1);
    EXPECT_EQ(local.Hour(), 0);
    EXPECT_EQ(local.Minute(), 30);
    EXPECT_EQ(local.Second(), 0);
}

TEST(DateTime, ArithmeticRoundsToTicksAndClampsToTheCalendar) {
    const DateTime start(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(start.AddSeconds(120.0), DateTime(2024, 3, 1, 0, 2, 0, DateTimeKind::Utc));
    // 0.00000016 s is 1.6 ticks, which rounds to 2; cutting off the fraction would give 1.
    EXPECT_EQ(start.AddSeconds(0.00000016).Ticks() - start.Ticks(), 2);
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 3, 2, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(start.AddDays(-1), DateTime(2024, 2, 29, 0, 0, 0, DateTimeKind::Utc));
    // A billion days lie far outside the calendar in either direction, so the result stops at tick
    // 0 or at MAX_TICKS and nothing is thrown.
    EXPECT_EQ(start.AddDays(-1e9).Ticks(), 0);
    EXPECT_EQ(start.AddDays(1e9).Ticks(), DateTime::MAX_TICKS);
    EXPECT_EQ(start.AddTicks(INT64_MIN).Ticks(), 0);
    // The plain sum of the start's ticks and INT64_MAX would overflow a signed 64-bit integer, so
    // clamping the finished sum could not give this result.
    EXPECT_EQ(start.AddTicks(INT64_MAX).Ticks(), DateTime::MAX_TICKS);
    EXPECT_LT(start, start.AddTicks(1));
}

TEST(DateTime, NowIsLocalAndMatchesUtcNow) {
    ScopedTimeZone zone(INDIA);
    // UTC is read first, so time passing between the two reads can only enlarge the difference. It
    // is then at least 5 h 30 min, and the upper bound leaves less than a minute for the gap.
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    const int64_t offset = local.Ticks() - utc.Ticks();
    EXPECT_GE(offset, 5 * 3600 * SECOND + 30 * 60 * SECOND);
    EXPECT_LT(offset, 5 * 3600 * SECOND + 31 * 60 * SECOND);
}

TEST(DateTime, InvalidCalendarPartsThrow) {
    // The constructor reports impossible parts by throwing, unlike ParseIso, which returns an
    // empty optional.
    EXPECT_THROW(DateTime(2023, 2, 29, 0, 0, 0), std::invalid_argument);
    EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), std::invalid_argument);
}

}  // namespace
}  // namespace game
