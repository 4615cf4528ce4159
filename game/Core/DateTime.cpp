/*
 * Converts between calendar fields, 100 ns ticks, Unix seconds and ISO text. The helpers in the
 * unnamed namespace do the arithmetic on plain integers: dates go through day counts, and time
 * zone offsets come from the C library for one instant at a time. The DateTime constructors keep
 * ticks in range, so the getters and the formatter can divide them without meeting a negative
 * number. The kind decides whether a conversion shifts the ticks; the offset itself is not stored
 * but looked up whenever it is needed.
 */
#include "game/Core/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace game {

namespace {

constexpr int64_t DAYS_BEFORE_UNIX_EPOCH = DateTime::UNIX_EPOCH_TICKS / DateTime::TICKS_PER_DAY;

int64_t ClampTicks(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS); }

// Rounds down for a positive divisor, where plain division truncates toward zero: -1 / 10'000'000
// gives -1 instead of 0. Instants before 1970 depend on this.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Days since 0001-01-01 of a proleptic Gregorian date (after H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t year, int month, int day) {
    // Years are counted from March so that the leap day comes last; January and February belong to
    // the year before. 2024-03-01 becomes era 5, year 24, day 0, which is day 8766 of its era and
    // 738945 days after 0001-01-01.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468 + DAYS_BEFORE_UNIX_EPOCH;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

CivilDate CivilFromDays(int64_t daysSinceYearOne) {
    const int64_t z = daysSinceYearOne - DAYS_BEFORE_UNIX_EPOCH + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era this is (146096 -
    // 100 + 4 - 1) / 365 = 399; without the last term it would reach 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month 0 is March: day 305 gives 9 (December) and day 306 gives 10 (January), which then
    // belongs to the next calendar year.
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : DAYS[month - 1];
}

// The month is tested before DaysInMonth runs, because that function indexes its table with it.
// Second 60 is refused, so leap seconds cannot be represented.
bool IsValidCivil(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int64_t TicksFromCivil(int year, int month, int day, int hour, int minute, int second) {
    return DaysFromCivil(year, month, day) * DateTime::TICKS_PER_DAY +
           (hour * 3600LL + minute * 60LL + second) * DateTime::TICKS_PER_SECOND;
}

// The machine's offset from UTC, in seconds, at an instant given as Unix seconds.
int64_t LocalOffsetSecondsAt(int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // When the C library cannot convert the instant, local time is treated as UTC.
    if (localtime_r(&time, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

int64_t UnixSecondsOfTicks(int64_t ticks) {
    return FloorDiv(ticks - DateTime::UNIX_EPOCH_TICKS, DateTime::TICKS_PER_SECOND);
}

// The offset in force at a local wall time. In a gap or an overlap of a clock change either
// neighbouring offset may come out; both give a valid instant.
int64_t LocalOffsetSecondsForWallTime(int64_t localTicks) {
    // The offset lookup needs a UTC instant, so the wall time is first read as if it were UTC and
    // then corrected by the guess. If a zone goes from +1 h to +2 h at 01:00 UTC, wall time 01:30
    // first yields +2 h; looking again at 23:30 UTC yields the right +1 h.
    const int64_t wallSeconds = UnixSecondsOfTicks(localTicks);
    const int64_t guess = LocalOffsetSecondsAt(wallSeconds);
    return LocalOffsetSecondsAt(wallSeconds - guess);
}

int64_t UtcTicksFromLocal(int64_t localTicks) {
    return ClampTicks(localTicks - LocalOffsetSecondsForWallTime(localTicks) * DateTime::TICKS_PER_SECOND);
}

int64_t LocalTicksFromUtc(int64_t utcTicks) {
    return ClampTicks(utcTicks + LocalOffsetSecondsAt(UnixSecondsOfTicks(utcTicks)) * DateTime::TICKS_PER_SECOND);
}

// Offsets are written in whole minutes, truncated toward zero.
int64_t WholeMinutes(int64_t offsetSeconds) { return offsetSeconds / 60; }

class IsoReader {
public:
    explicit IsoReader(std::string_view text) : _text(text) {}

    // Needs exactly `count` digits. On failure the position stays put, but `value` may already be
    // overwritten.
    bool Digits(int count, int& value) {
        if (_position + count > _text.size()) return false;
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = _text[_position + i];
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        _position += count;
        return true;
    }
    // Moves on only when the character matches, so a caller can try one alternative after another.
    bool Accept(char expected) {
        if (_position >= _text.size() || _text[_position] != expected) return false;
        ++_position;
        return true;
    }
    std::optional<char> Peek() const {
        return _position < _text.size() ? std::optional<char>(_text[_position]) : std::nullopt;
    }
    bool AtEnd() const { return _position == _text.size(); }

    // Seven-digit tick fraction from one to seven digits after the dot.
    bool Fraction(int64_t& ticks) {
        ticks = 0;
        int digits = 0;
        while (auto c = Peek()) {
            if (*c < '0' || *c > '9') break;
            // An eighth digit would be finer than a tick, so the text is refused rather than
            // rounded.
            if (++digits > 7) return false;
            ticks = ticks * 10 + (*c - '0');
            ++_position;
        }
        if (digits == 0) return false;
        // Scales to ticks: "25" is padded with five zeros to 2'500'000, a quarter of a second.
        for (; digits < 7; ++digits) ticks *= 10;
        return true;
    }

private:
    std::string_view _text;
    size_t _position = 0;
};

}  // namespace

// Out-of-range ticks are clamped silently, unlike impossible calendar fields, which throw.
DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ClampTicks(ticks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    if (!IsValidCivil(year, month, day, hour, minute, second)) {
        throw std::invalid_argument(
            fmt::format("not a valid date and time: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    _ticks = TicksFromCivil(year, month, day, hour, minute, second);
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime(UNIX_EPOCH_TICKS + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixSeconds(int64_t unixSeconds) {
    const int64_t limit = MAX_TICKS / TICKS_PER_SECOND;
    // Clamping before the multiplication prevents overflow. The lower bound lands on tick 0; the
    // upper one may still pass MAX_TICKS, and the constructor cuts that off.
    const int64_t seconds = std::clamp<int64_t>(unixSeconds, -UNIX_EPOCH_TICKS / TICKS_PER_SECOND, limit);
    return DateTime(UNIX_EPOCH_TICKS + seconds * TICKS_PER_SECOND, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixSeconds() const { return UnixSecondsOfTicks(ToUniversalTime()._ticks); }

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(UtcTicksFromLocal(_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(LocalTicksFromUtc(_ticks), DateTimeKind::Local);
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TICKS_PER_DAY, _kind); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares against the room left instead of adding first, so a huge argument cannot overflow.
    // Below, the step back is limited to -_ticks: 5 ticks plus -8 gives 0.
    if (ticks > MAX_TICKS - _ticks) return DateTime(MAX_TICKS, _kind);
    return DateTime(_ticks + std::max<int64_t>(ticks, -_ticks), _kind);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const double ticks = std::round(seconds * static_cast<double>(TICKS_PER_SECOND));
    // NaN must be caught before the cast to an integer, which would be undefined; it leaves the
    // value unchanged. Infinities are handled by the clamp.
    if (std::isnan(ticks)) return *this;
    const double limit = static_cast<double>(MAX_TICKS);
    return AddTicks(static_cast<int64_t>(std::clamp(ticks, -limit, limit)));
}

// A day is 86'400 seconds added to the stored ticks, so a local value keeps its wall-clock hour
// across a clock change.
DateTime DateTime::AddDays(double days) const { return AddSeconds(days * 86'400.0); }

int DateTime::Year() const { return CivilFromDays(_ticks / TICKS_PER_DAY).year; }
int DateTime::Month() const { return CivilFromDays(_ticks / TICKS_PER_DAY).month; }
int DateTime::Day() const { return CivilFromDays(_ticks / TICKS_PER_DAY).day; }
int DateTime::Hour() const { return static_cast<int>(_ticks % TICKS_PER_DAY / (3600 * TICKS_PER_SECOND)); }
int DateTime::Minute() const { return static_cast<int>(_ticks / (60 * TICKS_PER_SECOND) % 60); }
int DateTime::Second() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

std::string DateTime::ToIsoString() const {
    const CivilDate date = CivilFromDays(_ticks / TICKS_PER_DAY);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", date.year, date.month, date.day, Hour(),
                                   Minute(), Second());
    int64_t fraction = _ticks % TICKS_PER_SECOND;
    if (fraction != 0) {
        int digits = 7;
        // Ends because the fraction is not zero. 2'500'000 becomes 25 with two digits, ".25"; 500
        // becomes 5 with five digits, ".00005", where the width restores the leading zeros.
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        text += fmt::format(".{:0{}}", fraction, digits);
    }
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        const int64_t minutes = WholeMinutes(LocalOffsetSecondsForWallTime(_ticks));
        // The sign is written once, so hours and minutes are split from the absolute value: -210
        // gives "-03:30".
        const int64_t absolute = minutes < 0 ? -minutes : minutes;
        text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    IsoReader reader(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!reader.Digits(4, year) || !reader.Accept('-') || !reader.Digits(2, month) || !reader.Accept('-') ||
        !reader.Digits(2, day) || !reader.Accept('T') || !reader.Digits(2, hour) || !reader.Accept(':') ||
        !reader.Digits(2, minute) || !reader.Accept(':') || !reader.Digits(2, second)) {
        return std::nullopt;
    }
    // Checked here so that an impossible date such as February 30 yields an empty result instead
    // of an exception.
    if (!IsValidCivil(year, month, day, hour, minute, second)) return std::nullopt;
    int64_t fraction = 0;
    if (reader.Accept('.') && !reader.Fraction(fraction)) return std::nullopt;
    const int64_t wallTicks = TicksFromCivil(year, month, day, hour, minute, second) + fraction;

    if (reader.AtEnd()) return DateTime(wallTicks, DateTimeKind::Unspecified);
    if (reader.Accept('Z')) {
        if (!reader.AtEnd()) return std::nullopt;
        return DateTime(wallTicks, DateTimeKind::Utc);
    }
    // The sign is read before Accept consumes it; once either Accept succeeds, it is known to hold
    // a value.
    const std::optional<char> sign = reader.Peek();
    if (!reader.Accept('+') && !reader.Accept('-')) return std::nullopt;
    int offsetHours = 0, offsetMinutes = 0;
    if (!reader.Digits(2, offsetHours) || !reader.Accept(':') || !reader.Digits(2, offsetMinutes) || !reader.AtEnd() ||
        offsetHours > 14 || offsetMinutes >= 60) {
        return std::nullopt;
    }
    // The sign applies to hours and minutes together, so "-03:30" is -210. Offsets up to 14:59
    // either way get this far.
    const int64_t offsetMinutesTotal = (*sign == '-' ? -1 : 1) * (offsetHours * 60LL + offsetMinutes);
    // Written on a machine with the same offset at that wall time: keep the wall time as it is,
    // so local values round-trip exactly even where the zone's offset is not whole minutes.
    if (WholeMinutes(LocalOffsetSecondsForWallTime(wallTicks)) == offsetMinutesTotal) {
        return DateTime(wallTicks, DateTimeKind::Local);
    }
    // Another offset goes through UTC: "12:00:00+05:00" is 07:00 UTC, which a machine at +02:00
    // returns as 09:00 local.
    const int64_t utcTicks = ClampTicks(wallTicks - offsetMinutesTotal * 60 * TICKS_PER_SECOND);
    return DateTime(utcTicks, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace game
