#pragma once

#include "game/Core/IUtcClock.h"

#include <functional>

namespace game {

// A wall clock that reads `start` when it is made and runs on from there by the seconds that
// `elapsedSeconds` counts since then (it must read 0 at that moment). With the seconds of the
// frames it repeats exactly from run to run; with a steady clock it follows the machine's time.
class RunningUtcClock final : public IUtcClock {
public:
    RunningUtcClock(DateTime start, std::function<double()> elapsedSeconds)
        : _start(start.ToUniversalTime()), _elapsedSeconds(std::move(elapsedSeconds)) {}

    DateTime UtcNow() const override { return _start.AddSeconds(_elapsedSeconds()); }

private:
    DateTime _start;  // utc
    std::function<double()> _elapsedSeconds;
};

}  // namespace game
