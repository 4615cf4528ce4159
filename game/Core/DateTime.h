#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar instant as ticks of 100 ns since 0001-01-01T00:00:00, plus what the wall time
// refers to. Local values are wall times of the machine's time zone (the TZ of the process).
// Ticks stay within [0, MAX_TICKS] (0001-01-01 to 9999-12-31T23:59:59.9999999); arithmetic
// and conversions clamp to that range.
class DateTime {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    // 0001-01-01T00:00:00, unspecified kind.
    constexpr DateTime() = default;
    DateTime(int64_t ticks, DateTimeKind kind);
    // Throws std::invalid_argument for a date or time that does not exist in the calendar.
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    // Utc kind.
    static DateTime FromUnixSeconds(int64_t unixSeconds);

    // Whole seconds since 1970-01-01T00:00:00Z, rounded down. Local and unspecified values are
    // taken as local wall times and converted with the machine's offset at that time.
    int64_t ToUnixSeconds() const;
    // Utc values stay; local and unspecified values are converted from local wall time.
    DateTime ToUniversalTime() const;
    // Local values stay; utc and unspecified values are converted from universal time.
    DateTime ToLocalTime() const;

    // Midnight of the same calendar day, same kind.
    DateTime Date() const;
    DateTime AddTicks(int64_t ticks) const;
    // Rounded to the nearest tick.
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }

    // "2024-03-01T09:05:30.25+02:00": fraction of up to seven digits without trailing zeros
    // (none when zero); "+hh:mm" (the machine's offset at that time, whole minutes) for local,
    // "Z" for utc, nothing for unspecified.
    std::string ToIsoString() const;
    // Reads what ToIsoString writes. A text with "Z" gives utc; with an offset it gives the
    // local kind, converted to this machine's wall time; with neither, unspecified.
    static std::optional<DateTime> ParseIso(std::string_view text);

    // Ticks first, then kind: compare values of one kind.
    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace game
