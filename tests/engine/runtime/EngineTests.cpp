/*
 * Checks two promises of the assembled engine: posted background jobs run at known moments in
 * deterministic mode, and pausing is announced through a system of the world. Each test builds its
 * own engine, so no state passes between them.
 */
#include "engine/runtime/Engine.h"

#include "engine/core/Subscription.h"
#include "engine/runtime/ApplicationLifecycle.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace {

TEST(Engine, DeterministicModeRunsBackgroundJobsInsideTheFrameAndAtShutdown) {
    bool ranInFrame = false;
    bool ranAtShutdown = false;
    {
        // The inner block ends the engine's life before the last check, so the second job can have
        // run only during destruction.
        Engine engine(EngineSettings::Deterministic());
        engine.GetBackgroundExecutor().Post([&] { ranInFrame = true; });
        EXPECT_FALSE(ranInFrame) << "jobs wait for the frame";
        engine.Step(1.0 / 60.0);
        EXPECT_TRUE(ranInFrame);
        engine.GetBackgroundExecutor().Post([&] { ranAtShutdown = true; });
    }
    EXPECT_TRUE(ranAtShutdown) << "a pending write is not lost when the program ends";
}

// The window finds the pauses among the world's systems; only a change runs the handlers.
TEST(Engine, ThePauseIsAWorldSystemThatReportsOnlyChanges) {
    Engine engine;
    ApplicationLifecycle& lifecycle = engine.GetApplicationLifecycle();
    EXPECT_EQ(engine.GetWorld().GetSystem<ApplicationLifecycle>(), &lifecycle);
    struct Recorder {
        std::vector<bool> states;
        void OnPause(bool paused) { states.push_back(paused); }
    } recorder;
    // The recorder is declared before the subscription and therefore outlives it.
    const Subscription held = lifecycle.OnPauseChanged().Subscribe(
        Delegate<void(bool)>::Bind<&Recorder::OnPause>(recorder));
    EXPECT_FALSE(lifecycle.IsPaused());
    // Starting unpaused, the first false and the repeated true change nothing, so five calls give
    // three reports: true, false, true.
    for (bool paused : {false, true, true, false, true}) lifecycle.SetPaused(paused);
    EXPECT_EQ(recorder.states, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace engine::test
