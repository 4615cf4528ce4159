/*
 * Gives code that reads the time through IUtcClock a UTC time that moves only when a test advances
 * or assigns it.
 */
#pragma once

#include "game/Core/IUtcClock.h"

namespace game::test {

// A calendar the test sets.
class ManualUtcClock final : public IUtcClock {
public:
    DateTime UtcNow() const override { return now; }
    void AdvanceMinutes(double minutes) { now = now.AddSeconds(minutes * 60.0); }
    void AdvanceSeconds(double seconds) { now = now.AddSeconds(seconds); }

    DateTime now{2025, 3, 1, 12, 0, 0, DateTimeKind::Utc};
};

}  // namespace game::test
