#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

TEST(Engine, DeterministicModeRunsBackgroundJobsInsideTheFrameAndAtShutdown) {
    bool ranInFrame = false;
    bool ranAtShutdown = false;
    {
        Engine engine(EngineSettings::Deterministic());
        engine.GetBackgroundExecutor().Post([&] { ranInFrame = true; });
        EXPECT_FALSE(ranInFrame) << "jobs wait for the frame";
        engine.Step(1.0 / 60.0);
        EXPECT_TRUE(ranInFrame);
        engine.GetBackgroundExecutor().Post([&] { ranAtShutdown = true; });
    }
    EXPECT_TRUE(ranAtShutdown) << "a pending write is not lost when the program ends";
}

}  // namespace
}  // namespace engine::test
