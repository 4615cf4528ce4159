/*
 * Steps a stored due time forward by one period per frame and restarts that grid when the rate
 * changes or the loop falls too far behind.
 */
#include "engine/time/FrameSchedule.h"

namespace engine {

FrameSchedule::Clock::time_point FrameSchedule::NextFrame(Clock::time_point frameStart, Clock::time_point now,
                                                          int framesPerSecond) {
    if (framesPerSecond <= 0) {
        _due.reset();
        return now;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    if (!_due || framesPerSecond != _framesPerSecond) _due = frameStart;
    _framesPerSecond = framesPerSecond;
    Clock::time_point next = *_due + period;
    // At 50 frames per second the period is 20 ms: with next at 100 ms, a now of 115 keeps 100,
    // while 125 moves the grid to 125.
    if (now - next > period) next = now;
    _due = next;
    return next;
}

}  // namespace engine
