#pragma once

#include <chrono>
#include <optional>

namespace engine {

// Paces a frame loop to a target rate on a fixed grid: each frame is due one period after the
// previous one was due, not after it really began, so whatever a sleep oversleeps comes off the
// next wait and the rate holds on average. A frame that would already be more than one period
// overdue moves the grid to now instead: after a stall the loop goes on at the rate, with no
// burst of frames catching up.
class FrameSchedule {
public:
    using Clock = std::chrono::steady_clock;

    // When the next frame is due. frameStart: when the frame now ending began; now: the time
    // now. At an unlimited rate (framesPerSecond <= 0) it is due now, and the grid starts
    // again from the next limited frame.
    Clock::time_point NextFrame(Clock::time_point frameStart, Clock::time_point now, int framesPerSecond);

private:
    std::optional<Clock::time_point> _due;  // when the frame now ending was due
    int _framesPerSecond = 0;
};

}  // namespace engine
