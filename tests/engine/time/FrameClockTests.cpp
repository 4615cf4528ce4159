/*
 * Checks two sources of frame deltas: one repeats a value set by hand, the other measures elapsed
 * time and caps it.
 */
#include "engine/time/FrameClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {

TEST(ManualFrameClock, ReturnsTheSetDeltaEveryFrame) {
    ManualFrameClock clock(1.0 / 60.0);
    EXPECT_EQ(clock.NextFrameDelta(), 1.0 / 60.0);
    EXPECT_EQ(clock.NextFrameDelta(), 1.0 / 60.0);
    clock.SetDelta(0.1);
    EXPECT_EQ(clock.NextFrameDelta(), 0.1);
}

TEST(WallFrameClock, FirstFrameIsZeroAndLongGapsAreClamped) {
    const double maxDelta = 1e-4;
    WallFrameClock clock(maxDelta);
    EXPECT_EQ(clock.NextFrameDelta(), 0.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The sleep lasts at least 2 ms, twenty times the 0.1 ms limit, so the cap applies on a fast
    // machine too.
    EXPECT_EQ(clock.NextFrameDelta(), maxDelta);
}

}  // namespace engine
