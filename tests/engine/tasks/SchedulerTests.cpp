/*
 * Drives a Scheduler with a clock moved by hand and checks when coroutines resume, by frame count,
 * game time, real time or predicate, and when posted jobs run. A Task body runs up to its first
 * suspension inside the call that creates it, so its wait is registered before the test starts to
 * count frames. Each simulated frame advances Time first and ticks second, because delays are
 * measured against the time that the Tick sees.
 */
#include "engine/platform/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr double FRAME_SECONDS = 0.1;

class SchedulerTest : public ::testing::Test {
protected:
    // One engine frame: the clock moves, then the scheduler resumes what is due.
    void RunFrame(double realSeconds = FRAME_SECONDS) {
        time.Advance(realSeconds);
        scheduler.Tick();
    }

    // Runs frames until the task is done; returns how many it took (or -1 after maxFrames).
    int FramesUntilDone(const Task<void>& task, int maxFrames = 1000) {
        // The frame runs before the check, so a task that is already done reports 1, not 0.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            RunFrame();
            if (task.IsDone()) return frame;
        }
        return -1;
    }

    Time time;
    // Must stay below time, from which it is constructed: members are initialised in the order of
    // their declaration.
    Scheduler scheduler{time};
};

// The wait is taken by value so that it lives in the coroutine frame across the suspension.
Task<void> AwaitWait(Scheduler::Wait wait) { co_await std::move(wait); }

}  // namespace

TEST_F(SchedulerTest, NextFrameAndFramesResumeAfterThatManyTicks) {
    Task<void> next = AwaitWait(scheduler.NextFrame());
    Task<void> three = AwaitWait(scheduler.Frames(3));
    Task<void> zero = AwaitWait(scheduler.Frames(0));
    EXPECT_FALSE(next.IsDone());
    EXPECT_FALSE(zero.IsDone()) << "Frames(0) counts as one frame";
    RunFrame();
    EXPECT_TRUE(next.IsDone());
    EXPECT_TRUE(zero.IsDone());
    RunFrame();
    EXPECT_FALSE(three.IsDone());
    RunFrame();
    EXPECT_TRUE(three.IsDone());
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(SchedulerTest, WaitsBegunDuringATickWaitForALaterTickAndResumeInOrder) {
    std::vector<std::string> trace;
    // The name is passed by value, so the frame keeps its own copy after the temporary string of
    // the call is gone.
    auto routine = [&](std::string name) -> Task<void> {
        co_await scheduler.NextFrame();
        trace.push_back(name + "1");
        // This wait begins while Tick is resuming routines. If the same Tick served it, the first
        // frame would already trace a2 and b2.
        co_await scheduler.NextFrame();
        trace.push_back(name + "2");
    };
    Task<void> a = routine("a");
    Task<void> b = routine("b");
    RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "b1"}));
    RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST_F(SchedulerTest, GameDelayStandsStillAtTimeScaleZeroAndRealDelayDoesNot) {
    Task<void> game = AwaitWait(scheduler.Delay(0.5));
    Task<void> real = AwaitWait(scheduler.RealDelay(0.5));
    for (int i = 0; i < 2; ++i) RunFrame();  // 0.2 s of both
    time.SetTimeScale(0.0f);
    // Real time goes from 0.2 s to 1.2 s, past the 0.5 s delay, while game time stays at 0.2 s.
    for (int i = 0; i < 10; ++i) RunFrame();
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(game.IsDone()) << "a second of frames at scale 0 adds no game time";

    time.SetTimeScale(1.0f);
    // 0.5 s less the 0.2 s already counted leaves 0.3 s, which is three frames of 0.1 s.
    EXPECT_EQ(FramesUntilDone(game), 3);
}

TEST_F(SchedulerTest, DelayCountsTheDeltaOfTheFrameItBeganIn) {
    // Begun during a frame's updates, before that frame's Tick.
    time.Advance(FRAME_SECONDS);
    // The clock has already moved 0.1 s for this frame, and the delay counts it: the first Tick
    // leaves 0.1 s, the next frame finishes it. Counting from the moment of the await would take
    // one frame more.
    Task<void> delay = AwaitWait(scheduler.Delay(2 * FRAME_SECONDS));
    scheduler.Tick();
    EXPECT_FALSE(delay.IsDone());
    RunFrame();
    EXPECT_TRUE(delay.IsDone());
}

TEST_F(SchedulerTest, WaitUntilPollsEveryTickOrEveryIntervalOfRealTime) {
    bool flag = true;
    int polls = 0;
    auto predicate = [&] {
        ++polls;
        return flag;
    };
    EXPECT_TRUE(AwaitWait(scheduler.WaitUntil(predicate)).IsDone()) << "a predicate that holds does not suspend";

    flag = false;
    polls = 0;
    Task<void> perFrame = AwaitWait(scheduler.WaitUntil(predicate));
    for (int i = 0; i < 3; ++i) RunFrame();
    EXPECT_EQ(polls, 4);  // the await, then one per Tick
    flag = true;
    RunFrame();
    EXPECT_TRUE(perFrame.IsDone());

    flag = false;
    polls = 0;
    time.SetTimeScale(0.0f);  // polling follows real time
    // The interval is slightly under three frames, so rounding in the summed 0.1 s steps cannot
    // push a poll into a fourth frame. Six frames therefore poll at the third and the sixth.
    Task<void> interval = AwaitWait(scheduler.WaitUntil(predicate, 3 * FRAME_SECONDS - 1e-9));
    for (int i = 0; i < 6; ++i) RunFrame();
    EXPECT_EQ(polls, 3);  // the await, then every third frame
    // Set just after the poll of frame 6, so frames 7 and 8 pass without a look at the flag and
    // frame 9 finds it true.
    flag = true;
    RunFrame();
    RunFrame();
    EXPECT_FALSE(interval.IsDone());
    RunFrame();
    EXPECT_TRUE(interval.IsDone());
}

TEST_F(SchedulerTest, WaitUntilPredicateExceptionIsRethrownInTheAwaiter) {
    bool shouldThrow = false;
    Task<void> task = AwaitWait(scheduler.WaitUntil([&]() -> bool {
        if (shouldThrow) throw std::runtime_error("poll failed");
        return false;
    }));
    shouldThrow = true;
    RunFrame();
    // The exception does not escape from Tick, which would have ended the test in RunFrame; it
    // finishes the task as failed, and Result rethrows it.
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(SchedulerTest, DestroyedWaitingTaskIsDroppedAndNeverResumed) {
    bool resumed = false;
    auto routine = [&]() -> Task<void> {
        co_await scheduler.Delay(0.05);
        resumed = true;
    };
    // A delay of 0.05 s is shorter than one frame of 0.1 s, so the routine is due at the very next
    // Tick.
    Task<void> kept = routine();
    { Task<void> dropped = routine(); }
    EXPECT_EQ(scheduler.WaitingCount(), 1u);
    RunFrame();
    EXPECT_TRUE(kept.IsDone());
    // The kept routine has just set the shared flag; it is cleared so that only the victim could
    // set it again.
    resumed = false;

    // A routine resumed first may destroy one that is due in the same Tick.
    Task<void> victim;
    auto killer = [&]() -> Task<void> {
        co_await scheduler.NextFrame();
        // The assignment destroys the coroutine that victim held, although its wait is due in the
        // Tick now running.
        victim = Task<void>();
    };
    Task<void> first = killer();
    victim = routine();
    RunFrame();
    EXPECT_TRUE(first.IsDone());
    EXPECT_FALSE(resumed);
}

TEST_F(SchedulerTest, PostedJobsRunAtTheNextTickAndFailuresAreContained) {
    LogCapture log;
    std::vector<int> ran;
    scheduler.Post([&] { ran.push_back(1); });
    // The exception costs only this job: the one posted after it still runs in the same Tick.
    scheduler.Post([] { throw std::runtime_error("job failed"); });
    scheduler.Post([&] {
        ran.push_back(2);
        // Posted while the jobs are running, so it waits for the next Tick. A job that posts
        // itself again thus runs once a frame and does not hold up the Tick.
        scheduler.Post([&] { ran.push_back(3); });
    });
    EXPECT_TRUE(ran.empty());
    RunFrame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Posted job failed: job failed"));
    RunFrame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

}  // namespace engine
