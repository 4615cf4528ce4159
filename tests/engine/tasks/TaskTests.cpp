/*
 * Checks the coroutine Task and the CompletionSource that finishes one from outside, with no
 * scheduler involved. SetResult and SetException resume the waiters before they return, and the
 * value or exception passes outward through each co_await until Result returns or rethrows it.
 * Ownership decides cancellation: destroying a Task destroys its suspended frame, along with any
 * awaited Task which that frame owns.
 */
#include "engine/tasks/CompletionSource.h"
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

Task<int> Value(std::vector<std::string>& trace, int value) {
    trace.push_back("body");
    co_return value;
}

Task<int> Throwing() {
    throw std::runtime_error("broken");
    // Never reached, but it makes the function a coroutine, so the exception is stored in the Task
    // and does not leave the call.
    co_return 0;
}

Task<int> AwaitSource(CompletionSource<int>& source, std::vector<std::string>& trace) {
    trace.push_back("before");
    // The Task from GetTask is a temporary that lives in this frame until the co_await ends, so it
    // goes when the frame is destroyed.
    const int value = co_await source.GetTask();
    trace.push_back("after");
    co_return value * 2;
}

}  // namespace

TEST(Task, StartsEagerlyAndFinishesSynchronouslyWithoutSuspension) {
    std::vector<std::string> trace;
    Task<int> task = Value(trace, 7);
    EXPECT_EQ(trace, std::vector<std::string>{"body"});
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.HasFailed());
    EXPECT_EQ(task.Result(), 7);
}

TEST(Task, RunsUpToItsFirstSuspensionInsideTheCall) {
    std::vector<std::string> trace;
    CompletionSource<int> source;
    Task<int> task = AwaitSource(source, trace);
    EXPECT_EQ(trace, std::vector<std::string>{"before"});
    EXPECT_FALSE(task.IsDone());
    // Asking too early throws logic_error; it neither blocks nor returns a default value.
    EXPECT_THROW(task.Result(), std::logic_error);

    // The routine resumes inside this call with 21 and returns 21 * 2 = 42.
    source.SetResult(21);
    EXPECT_EQ(trace, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(task.Result(), 42);
}

TEST(Task, ExceptionReachesTheAwaiterAndResult) {
    Task<int> failed = Throwing();
    ASSERT_TRUE(failed.IsDone());
    EXPECT_TRUE(failed.HasFailed());
    EXPECT_NE(failed.Exception(), nullptr);
    EXPECT_THROW(failed.Result(), std::runtime_error);

    auto awaiter = [](Task<int>& inner) -> Task<std::string> {
        try {
            // The failure stays in the task: Result has already rethrown it above, and the await
            // throws it again here.
            co_await inner;
        } catch (const std::runtime_error& e) {
            co_return e.what();
        }
        co_return "no exception";
    };
    EXPECT_EQ(awaiter(failed).Result(), "broken");
}

TEST(Task, AwaitingAMoveOnlyResultHandsItOver) {
    CompletionSource<int> source;
    auto producer = [&]() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(co_await source.GetTask()); };
    auto consumer = [](Task<std::unique_ptr<int>> inner) -> Task<int> {
        // The parameter inner lives in this coroutine's frame. Awaiting it as an rvalue lets the
        // unique_ptr be moved out, as it cannot be copied.
        std::unique_ptr<int> value = co_await std::move(inner);
        co_return *value;
    };
    // The producer waits on the source and the consumer on the producer; SetResult(5) runs both to
    // their end before it returns.
    Task<int> task = consumer(producer());
    source.SetResult(5);
    EXPECT_EQ(task.Result(), 5);
}

TEST(Task, DestroyingTheAwaiterCancelsTheAwaitedTaskItOwns) {
    CompletionSource<int> source;
    bool resumed = false;
    auto outer = [&]() -> Task<void> {
        co_await source.GetTask();
        resumed = true;
    };
    {
        Task<void> task = outer();
        EXPECT_FALSE(task.IsDone());
    }
    // Completion succeeds without a waiter. A stale entry would be resumed here, into a frame that
    // no longer exists.
    EXPECT_TRUE(source.SetResult(1));
    EXPECT_FALSE(resumed);
}

TEST(Task, SecondConcurrentAwaiterIsRejected) {
    CompletionSource<int> source;
    Task<int> shared = source.GetTask();
    auto waiter = [](Task<int>& inner) -> Task<int> { co_return co_await inner; };
    Task<int> first = waiter(shared);
    Task<int> second = waiter(shared);
    // The second await throws logic_error inside its own coroutine, so only that task fails; the
    // first stays suspended and still receives 3.
    EXPECT_THROW(second.Result(), std::logic_error);
    source.SetResult(3);
    EXPECT_EQ(first.Result(), 3);
}

TEST(CompletionSource, ResumesEveryWaiterInOrderAndKeepsTheFirstResult) {
    CompletionSource<void> source;
    std::vector<int> order;
    auto waiter = [&](int id) -> Task<void> {
        // Each call to GetTask gives a separate Task, which lets many routines wait on one source
        // although a single Task accepts one awaiter at a time.
        co_await source.GetTask();
        order.push_back(id);
    };
    Task<void> a = waiter(1);
    Task<void> b = waiter(2);
    EXPECT_FALSE(source.IsCompleted());

    EXPECT_TRUE(source.SetResult());
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // Returns false and changes nothing: tasks taken from the source later still report success.
    EXPECT_FALSE(source.SetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_TRUE(source.GetTask().IsDone()) << "awaiting a completed source does not suspend";
    EXPECT_FALSE(source.GetTask().HasFailed());
}

TEST(CompletionSource, ExceptionReachesEveryWaiter) {
    CompletionSource<int> source;
    Task<int> a = source.GetTask();
    Task<int> b = source.GetTask();
    source.SetException(std::make_exception_ptr(std::runtime_error("no fill")));
    EXPECT_THROW(a.Result(), std::runtime_error);
    EXPECT_THROW(b.Result(), std::runtime_error);
}

TEST(CompletionSource, WaiterDestroyedBeforeCompletionIsNeverResumed) {
    CompletionSource<int> source;
    Task<int> kept = source.GetTask();
    std::optional<Task<int>> dropped = source.GetTask();
    dropped.reset();
    source.SetResult(9);
    EXPECT_EQ(kept.Result(), 9);
}

}  // namespace engine
