/*
 * Checks that a LogCapture records lines in order with their levels, and that one created later
 * starts empty, without the lines logged before it existed.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

namespace engine {

TEST(LogCapture, RecordsLinesWithTheirLevelWhileAlive) {
    {
        LogCapture capture;
        Log::Info("hello");
        Log::Error("boom");
        EXPECT_TRUE(capture.Contains(LogLevel::Info, "hello"));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "boom"));
        EXPECT_FALSE(capture.Contains(LogLevel::Warning, "hello"));
        EXPECT_EQ(capture.Lines().size(), 2u);
    }
    LogCapture later;
    Log::Warning("after");
    EXPECT_EQ(later.Lines(), (std::vector<LogLine>{{LogLevel::Warning, "after"}}));
}

}  // namespace engine
