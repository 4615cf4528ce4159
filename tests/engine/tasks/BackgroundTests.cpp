/*
 * Follows a job from the calling routine to a background executor and back through the scheduler.
 * The job runs when the executor runs it, but the waiting task goes on only at a later scheduler
 * tick. The manual executor lets tests place these two moments by hand, and the threaded one shows
 * that the same path holds with a real worker. Failures and awaiters that are gone are covered
 * too.
 */
#include "engine/platform/Log.h"
#include "engine/tasks/Background.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine {
namespace {

class RunInBackgroundTest : public ::testing::Test {
protected:
    Time time;
    // Built from time, so time has to be declared before it.
    Scheduler scheduler{time};
    ManualBackgroundExecutor executor;
};

}  // namespace

TEST_F(RunInBackgroundTest, ContinuationResumesOnlyAtTheTickAfterTheJobRan) {
    bool jobRan = false;
    Task<int> task = RunInBackground<int>(executor, scheduler, [&] {
        jobRan = true;
        return 7;
    });
    // The job is queued by the call itself, before anything awaits the task.
    EXPECT_EQ(executor.PendingCount(), 1u);
    scheduler.Tick();
    EXPECT_FALSE(jobRan);
    EXPECT_FALSE(task.IsDone()) << "held in progress while the executor does not run";

    EXPECT_TRUE(executor.RunNext());
    EXPECT_TRUE(jobRan);
    // The job is finished, but its result waits for the tick, which is where the continuation
    // runs.
    EXPECT_FALSE(task.IsDone());
    scheduler.Tick();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(RunInBackgroundTest, JobExceptionIsRethrownToTheAwaiter) {
    Task<void> task = RunInBackground<void>(executor, scheduler, [] { throw std::runtime_error("write failed"); });
    executor.RunAll();
    scheduler.Tick();
    ASSERT_TRUE(task.HasFailed());
    // The exception crosses from the job to the task and comes out again when the result is asked
    // for.
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(RunInBackgroundTest, DestroyedAwaiterIsNotResumedAndTheSchedulerMayGoFirst) {
    {
        // The task dies at the end of this block while its job is still queued; running the job
        // and ticking must then resume nothing.
        Task<int> dropped = RunInBackground<int>(executor, scheduler, [] { return 1; });
    }
    executor.RunNext();
    scheduler.Tick();

    auto orphanScheduler = std::make_unique<Scheduler>(time);
    Task<int> orphan = RunInBackground<int>(executor, *orphanScheduler, [] { return 2; });
    orphanScheduler.reset();
    // The job finishes with its scheduler gone, so there is no tick to resume the task and it
    // stays unfinished.
    executor.RunNext();
    EXPECT_FALSE(orphan.IsDone());
}

TEST_F(RunInBackgroundTest, ThreadExecutorRunsOffTheMainThreadAndResumesOnIt) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id jobThread;
    std::thread::id resumeThread;
    std::atomic<bool> jobDone{false};
    // The coroutine reaches the captured variables through this lambda object, so the lambda must
    // live until the routine has finished; it is therefore a named local.
    auto routine = [&](IBackgroundExecutor& threads) -> Task<std::string> {
        std::string text = co_await RunInBackground<std::string>(threads, scheduler, [&] {
            jobThread = std::this_thread::get_id();
            jobDone = true;
            return std::string("saved");
        });
        resumeThread = std::this_thread::get_id();
        co_return text;
    };
    // Declared outside the block so that the task outlives the executor.
    Task<std::string> task;
    {
        ThreadBackgroundExecutor threads;
        task = routine(threads);
    }  // the destructor drains the queue and joins
    EXPECT_TRUE(jobDone);
    // Joining the worker does not complete the task, because resuming is left to the main thread's
    // tick.
    EXPECT_FALSE(task.IsDone());
    scheduler.Tick();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "saved");
    // The thread ids are plain variables written elsewhere; reading jobThread is sound because the
    // worker was joined first.
    EXPECT_NE(jobThread, mainThread);
    EXPECT_EQ(resumeThread, mainThread);
}

TEST(ThreadBackgroundExecutor, RunsJobsInOrderAndContainsFailures) {
    LogCapture log;
    std::vector<int> ran;
    {
        // The block's end waits for the worker, so the vector can be read afterwards without a
        // lock.
        ThreadBackgroundExecutor executor;
        executor.Post([&] { ran.push_back(1); });
        executor.Post([] { throw std::runtime_error("bad"); });
        executor.Post([&] { ran.push_back(2); });
    }
    // The throwing job in the middle is logged and stops neither the worker nor the job after it.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Background job failed: bad"));
}

}  // namespace engine
