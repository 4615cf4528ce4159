/*
 * Drives a command sequence frame by frame and compares a journal of calls and events with the
 * expected order. Build puts recording steps and the runner on one object, hooks its two events to
 * the same journal and activates the scene. StartExecutionWithDelay then resets the steps and
 * raises the start event, Frame lets the delay run out, and each completed step leads to the next
 * until the final event.
 */
#include "game/CommandSystem/CommandExecutioner.h"
#include "game/CommandSystem/CommandStep.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <functional>

namespace game {
namespace {

using Journal = std::vector<std::string>;

// A step that records its calls and, when told to, completes inside Execute.
class RecordingStep : public CommandStep {
public:
    RecordingStep(Journal& journal, std::string name, bool completesAtOnce)
        : _journal(&journal), _name(std::move(name)), _completesAtOnce(completesAtOnce) {}
    void Execute() override {
        _journal->push_back(_name + ".execute");
        // Completing here re-enters the runner while its own call to Execute is still on the
        // stack, the case that a chain of instant steps exercises.
        if (_completesAtOnce) CompleteCommand();
    }
    void ResetCommand() override {
        _journal->push_back(_name + ".reset");
        // The base call clears the completed state; without it a restarted step would still report
        // IsCompleted.
        CommandStep::ResetCommand();
    }

private:
    Journal* _journal;
    std::string _name;
    bool _completesAtOnce;
};

class CommandExecutionerTest : public ::testing::Test {
protected:
    CommandExecutioner& Build(std::vector<bool> completesAtOnce, float delay = 1.0f) {
        engine::GameObject& object = scene.CreateObject("Sequence");
        std::vector<CommandStep*> steps;
        for (size_t i = 0; i < completesAtOnce.size(); ++i) {
            steps.push_back(&object.AddComponent<RecordingStep>(journal, "s" + std::to_string(i), completesAtOnce[i]));
        }
        auto& runner = object.AddComponent<CommandExecutioner>(steps, delay);
        runner.OnStartExecution.Add(engine::Delegate<void()>::Bind(recordStart));
        runner.OnAllCommandsCompleted.Add(engine::Delegate<void()>::Bind(recordAll));
        world.ActivateScene(scene, nullptr);
        // Drops whatever activation may have written, so a test's journal starts with its own
        // calls.
        journal.clear();
        return runner;
    }

    void Frame(double dt) {
        // Time moves first, so the components see this frame's step when they update.
        time.Advance(dt);
        world.UpdateComponents();
    }

    // The order of declaration matters: the scheduler takes the time, and the world takes both.
    engine::Time time;
    engine::Scheduler scheduler{time};
    engine::World world{time, scheduler};
    engine::Scene& scene = world.CreateScene("S");
    Journal journal;
    std::function<void()> recordStart = [this] { journal.push_back("start"); };
    std::function<void()> recordAll = [this] { journal.push_back("all"); };
};

TEST_F(CommandExecutionerTest, EmptyListDoesNothingAndRaisesNoStart) {
    CommandExecutioner& runner = Build({});
    runner.StartExecutionWithDelay();
    Frame(2.0);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(runner.IsWaitingToExecute());
}

TEST_F(CommandExecutionerTest, StartIsRaisedAtOnceAndFirstStepWaitsForTheWholeDelay) {
    CommandExecutioner& runner = Build({false});
    runner.StartExecutionWithDelay();
    EXPECT_EQ(journal, (Journal{"s0.reset", "start"}));
    journal.clear();
    Frame(0.5);
    Frame(0.25);
    EXPECT_TRUE(journal.empty());
    // 0.75 of the delay has passed. The five seconds at scale 0 add nothing, so the last 0.25
    // brings the total to exactly 1.0, which is enough to start the step.
    time.SetTimeScale(0.0f);
    Frame(5.0);
    EXPECT_TRUE(journal.empty()) << "the delay counts game time";
    time.SetTimeScale(1.0f);
    Frame(0.25);
    EXPECT_EQ(journal, (Journal{"s0.execute"}));
    EXPECT_TRUE(runner.IsExecuting());
}

TEST_F(CommandExecutionerTest, StepsThatCompleteAtOnceAllRunInTheFrameTheDelayEnds) {
    CommandExecutioner& runner = Build({true, true, true}, 0.0f);
    runner.StartExecutionWithDelay();
    journal.clear();
    Frame(1.0 / 60.0);
    EXPECT_EQ(journal, (Journal{"s0.execute", "s1.execute", "s2.execute", "all"}));
    EXPECT_FALSE(runner.IsExecuting());
    // After a finished run the index stands one past the last step, here 3 for three steps.
    EXPECT_EQ(runner.CurrentCommandIndex(), 3);
}

TEST_F(CommandExecutionerTest, RestartWhileRunningResetsEveryStepAndTheDelay) {
    CommandExecutioner& runner = Build({false, false}, 1.0f);
    runner.StartExecutionWithDelay();
    Frame(1.0);
    // The cast holds because Build adds no other kind of step.
    auto* first = static_cast<RecordingStep*>(runner.Commands()[0]);
    first->CompleteCommand();
    EXPECT_EQ(runner.CurrentCommandIndex(), 1);
    journal.clear();

    runner.StartExecutionWithDelay();
    EXPECT_EQ(journal, (Journal{"s0.reset", "s1.reset", "start"}));
    EXPECT_FALSE(first->IsCompleted());
    EXPECT_EQ(runner.CurrentCommandIndex(), -1);
    // 0.9 is short of the full delay of 1.0, so the restart must have begun counting from zero.
    Frame(0.9);
    EXPECT_FALSE(runner.IsExecuting());
}

TEST_F(CommandExecutionerTest, EveryCompletionWhileRunningAdvancesAndOutsideARunIsIgnored) {
    CommandExecutioner& runner = Build({false, false, false}, 0.0f);
    auto* first = static_cast<RecordingStep*>(runner.Commands()[0]);
    first->CompleteCommand();  // not running: ignored by the runner
    EXPECT_EQ(runner.CurrentCommandIndex(), -1);
    EXPECT_TRUE(first->IsCompleted());

    runner.StartExecutionWithDelay();
    Frame(0.1);
    journal.clear();
    // The same step completes twice, and both calls advance the run: the index goes from 0 to 1
    // and then to 2. The runner does not require the completion to come from the current step.
    first->CompleteCommand();
    first->CompleteCommand();
    EXPECT_EQ(journal, (Journal{"s1.execute", "s2.execute"}));
    EXPECT_EQ(runner.CurrentCommandIndex(), 2);
}

TEST_F(CommandExecutionerTest, SetCommandIndexMovesAStep) {
    CommandExecutioner& runner = Build({false, false, false});
    CommandStep* first = runner.Commands()[0];
    // An index of -1 means the end of the list, so the first of three steps moves to 2.
    runner.SetCommandIndex(first, -1);
    EXPECT_EQ(runner.GetCommandIndex(first), 2);
    runner.SetCommandIndex(first, 0);
    EXPECT_EQ(runner.GetCommandIndex(first), 0);
    EXPECT_EQ(runner.GetCommandIndex(nullptr), -1);
}

}  // namespace
}  // namespace game
