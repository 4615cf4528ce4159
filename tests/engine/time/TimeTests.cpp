/*
 * Checks how Time turns real frame deltas into scaled game time, and how it treats negative, NaN
 * and non-positive settings.
 */
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {

TEST(Time, AdvanceScalesGameTimeButNotRealTime) {
    Time time;
    time.Advance(0.5);
    time.SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.5f) << "a new scale waits for the next frame";
    time.Advance(0.5);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.5f);
    time.SetTimeScale(0.0f);
    time.Advance(0.5);

    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.5f);
    // Game time adds 0.5, 0.25 and 0 for the scales 1, 0.5 and 0; real time adds 0.5 three times.
    EXPECT_DOUBLE_EQ(time.GameTime(), 0.75);
    EXPECT_DOUBLE_EQ(time.RealTimeSinceStartup(), 1.5);
    EXPECT_EQ(time.FrameCount(), 3u);
}

TEST(Time, RejectsNegativeAndNanInputs) {
    Time time;
    time.SetTimeScale(-2.0f);
    EXPECT_EQ(time.TimeScale(), 0.0f);
    time.SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(time.TimeScale(), 0.0f);

    time.SetTimeScale(1.0f);
    // A negative or NaN delta counts as zero seconds but still as a frame, so FrameCount ends at
    // 2.
    time.Advance(-1.0);
    time.Advance(std::nan(""));
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_EQ(time.RealTimeSinceStartup(), 0.0);
    EXPECT_EQ(time.FrameCount(), 2u);
}

TEST(Time, TargetFrameRateIsUnlimitedByDefaultAndForNonPositiveValues) {
    Time time;
    EXPECT_EQ(time.TargetFrameRate(), -1);
    time.SetTargetFrameRate(60);
    EXPECT_EQ(time.TargetFrameRate(), 60);
    // Reads back as -1, so code that asks for the limit has one value to test for none.
    time.SetTargetFrameRate(0);
    EXPECT_EQ(time.TargetFrameRate(), -1);
}

}  // namespace engine
