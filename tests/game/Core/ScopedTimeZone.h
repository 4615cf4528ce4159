#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace game::testing {

// Sets TZ for the process while it exists, so that local-time results do not depend on the
// machine. Use POSIX rules ("CET-1CEST,M3.5.0,M10.5.0/3"), which need no zone database.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* rule) {
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        ::setenv("TZ", rule, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (_previous) {
            ::setenv("TZ", _previous->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> _previous;
};

inline constexpr const char* CENTRAL_EUROPE = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr const char* US_EAST = "EST5EDT,M3.2.0,M11.1.0";
inline constexpr const char* INDIA = "IST-5:30";

}  // namespace game::testing
