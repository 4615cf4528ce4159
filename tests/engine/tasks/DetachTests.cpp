/*
 * Tests two ways to let a Task run without keeping it in a variable: handing it to Detach, or to a
 * RoutineOwner whose lifetime bounds it. The routines suspend on a CompletionSource or a Scheduler
 * that the test completes or ticks by hand, so they resume inside SetResult or Tick. A failure has
 * no awaiter to reach and ends up in the log, which LogCapture records.
 */
#include "engine/platform/Log.h"
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Detach.h"
#include "engine/tasks/RoutineOwner.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// The source is a reference, which the coroutine frame does not copy, so it must outlive the
// suspended task.
Task<void> FailAfter(CompletionSource<void>& source, const char* message) {
    co_await source.GetTask();
    throw std::runtime_error(message);
}

Task<int> Immediate(int value) { co_return value; }

}  // namespace

TEST(Detach, KeepsTheTaskAliveAndLogsItsFailureAtErrorLevel) {
    LogCapture log;
    CompletionSource<void> source;
    Detach(FailAfter(source, "disk full"), "save");
    EXPECT_EQ(DetachedTaskCount(), 1u);

    source.SetResult();
    EXPECT_EQ(DetachedTaskCount(), 0u);
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"Task \"save\" failed: disk full"});
}

TEST(Detach, FinishedTasksAreHandledAtOnce) {
    LogCapture log;
    Detach(Immediate(1));
    auto failing = []() -> Task<void> {
        throw std::runtime_error("early");
        // Never reached, but it makes the lambda a coroutine; without it the exception would leave
        // the call failing() and not be stored in the Task.
        co_return;
    };
    Detach(failing());
    EXPECT_EQ(DetachedTaskCount(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Task failed: early"));
}

TEST(Detach, DestroyDetachedTasksCancelsTheUnfinished) {
    Time time;
    Scheduler scheduler(time);
    bool resumed = false;
    // A lambda coroutine reads its captures through the closure object, so the closure has a name
    // and outlives the task.
    auto routine = [&]() -> Task<void> {
        co_await scheduler.NextFrame();
        resumed = true;
    };
    Detach(routine());
    DestroyDetachedTasks();
    EXPECT_EQ(DetachedTaskCount(), 0u);
    scheduler.Tick();
    EXPECT_FALSE(resumed);
}

TEST(RoutineOwner, DestructionCancelsWaitingRoutinesAndTheSchedulerNeverResumesThem) {
    Time time;
    Scheduler scheduler(time);
    int steps = 0;
    auto routine = [&]() -> Task<void> {
        for (;;) {
            co_await scheduler.Delay(0.1);
            ++steps;
        }
    };
    {
        // The inner scope destroys the owner while both routines are suspended in Delay and the
        // scheduler is still alive.
        RoutineOwner owner;
        owner.Start(routine());
        owner.Start(routine());
        EXPECT_EQ(owner.RunningCount(), 2u);
        time.Advance(0.1);
        scheduler.Tick();
        EXPECT_EQ(steps, 2);
    }
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
    time.Advance(0.1);
    scheduler.Tick();
    EXPECT_EQ(steps, 2);
}

TEST(RoutineOwner, LogsFailuresAndDropsFinishedRoutines) {
    LogCapture log;
    CompletionSource<void> source;
    RoutineOwner owner;
    owner.Start(FailAfter(source, "lost"), "blink");
    owner.Start(FailAfter(source, "gone"));
    owner.Start(FailAfter(source, "late"), std::string("made ") + "at run time");  // kept by value
    source.SetResult();
    EXPECT_EQ(owner.RunningCount(), 0u);
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{"Task \"blink\" failed: lost", "Task failed: gone",
                                        "Task \"made at run time\" failed: late"}));

    CompletionSource<void> pending;
    owner.Start(pending.GetTask());
    owner.StopAll();
    EXPECT_EQ(owner.RunningCount(), 0u);
    // True because StopAll only removed the waiter; the source itself had no result yet.
    EXPECT_TRUE(pending.SetResult());
}

}  // namespace engine
