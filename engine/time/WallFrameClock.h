#pragma once

#include "engine/time/IFrameClock.h"

#include <chrono>
#include <optional>

namespace engine {

// Measures real frames with the steady clock. The first call returns 0. A gap longer than
// maxDeltaSeconds (a breakpoint, a dragged window) is reported as maxDeltaSeconds so that
// nothing jumps ahead by seconds in one frame.
class WallFrameClock final : public IFrameClock {
public:
    static constexpr double DEFAULT_MAX_DELTA_SECONDS = 0.25;

    explicit WallFrameClock(double maxDeltaSeconds = DEFAULT_MAX_DELTA_SECONDS) : _maxDeltaSeconds(maxDeltaSeconds) {}

    double NextFrameDelta() override;

private:
    double _maxDeltaSeconds;
    std::optional<std::chrono::steady_clock::time_point> _previous;  // empty before the first call
};

}  // namespace engine
