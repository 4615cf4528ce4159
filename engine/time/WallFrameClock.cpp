/*
 * Measures the time between successive calls; the first call only sets the starting point.
 */
#include "engine/time/WallFrameClock.h"

#include <algorithm>

namespace engine {

double WallFrameClock::NextFrameDelta() {
    const auto now = std::chrono::steady_clock::now();
    if (!_previous) {
        _previous = now;
        return 0.0;
    }
    const double delta = std::chrono::duration<double>(now - *_previous).count();
    // The true time is stored, so whatever the clamp cuts off is dropped and not carried into the
    // next frame.
    _previous = now;
    return std::clamp(delta, 0.0, _maxDeltaSeconds);
}

}  // namespace engine
