#include "engine/time/FrameSchedule.h"

#include <gtest/gtest.h>

#include <chrono>

namespace engine {
namespace {

using Clock = FrameSchedule::Clock;
using std::chrono::microseconds;

Clock::duration PeriodAt(int framesPerSecond) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}
const Clock::duration PERIOD = PeriodAt(60);
const Clock::time_point ORIGIN{std::chrono::seconds(100)};

// Frames that each wake up late from their sleep and take 5 ms: the grid stays where it was, so
// 600 frames take exactly 10 s however late every single wake-up is.
TEST(FrameSchedule, LateWakeUpsAreMadeUpSoTheRateHoldsOnAverage) {
    FrameSchedule schedule;
    Clock::time_point start = ORIGIN;
    Clock::time_point due = ORIGIN;
    for (int frame = 0; frame < 600; ++frame) {
        due = schedule.NextFrame(start, start + std::chrono::milliseconds(5), 60);
        start = due + microseconds(300);  // the sleep overslept
    }
    EXPECT_EQ(due - ORIGIN, 600 * PERIOD);
}

TEST(FrameSchedule, ALongStallMovesTheGridInsteadOfBurstingToCatchUp) {
    FrameSchedule schedule;
    const Clock::time_point first = schedule.NextFrame(ORIGIN, ORIGIN + microseconds(1000), 60);
    EXPECT_EQ(first, ORIGIN + PERIOD);

    // Less than a period late: due at once, and the frame after it is back on the grid.
    const Clock::time_point late = first + PERIOD + PERIOD / 2;
    EXPECT_EQ(schedule.NextFrame(first, late, 60), first + PERIOD);
    EXPECT_EQ(schedule.NextFrame(late, late + microseconds(1000), 60), first + 2 * PERIOD);

    // Five periods late: due now, then one period apart again.
    const Clock::time_point stalled = first + 8 * PERIOD;
    EXPECT_EQ(schedule.NextFrame(first + 2 * PERIOD, stalled, 60), stalled);
    EXPECT_EQ(schedule.NextFrame(stalled, stalled + microseconds(1000), 60), stalled + PERIOD);
}

TEST(FrameSchedule, UnlimitedFramesAreDueAtOnceAndALimitStartsAFreshGrid) {
    FrameSchedule schedule;
    schedule.NextFrame(ORIGIN, ORIGIN, 60);
    const Clock::time_point now = ORIGIN + std::chrono::seconds(3);
    EXPECT_EQ(schedule.NextFrame(now - microseconds(500), now, -1), now);
    EXPECT_EQ(schedule.NextFrame(now, now + microseconds(1000), 30), now + PeriodAt(30));
}

}  // namespace
}  // namespace engine
