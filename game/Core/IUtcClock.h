#pragma once

#include "game/Core/DateTime.h"

namespace game {

// The calendar time now, in UTC. Services that count dates take it injected, so that a test
// sets the day. Main thread only.
class IUtcClock {
public:
    virtual ~IUtcClock() = default;
    virtual DateTime UtcNow() const = 0;
};

// The machine's clock.
class SystemUtcClock final : public IUtcClock {
public:
    DateTime UtcNow() const override { return DateTime::UtcNow(); }
};

}  // namespace game
