#pragma once

#include "engine/tasks/IBackgroundExecutor.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/detail/ContinuationSlot.h"
#include "engine/tasks/detail/Outcome.h"
#include "engine/tasks/detail/PostQueue.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

template <class T>
struct BackgroundState {
    Outcome<T> outcome;  // written by the job before it posts the resumption, read on the main thread after
    std::shared_ptr<ContinuationSlot> slot = std::make_shared<ContinuationSlot>();
};

template <class T>
class BackgroundAwaiter {
public:
    BackgroundAwaiter(IBackgroundExecutor& executor, std::weak_ptr<PostQueue> mainThread, std::function<T()> job)
        : _executor(executor), _mainThread(std::move(mainThread)), _job(std::move(job)) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> awaiting) {
        _guard.Arm(_state->slot, awaiting);
        _executor.Post([state = _state, mainThread = _mainThread, job = std::move(_job)] {
            try {
                if constexpr (std::is_void_v<T>) {
                    job();
                    state->outcome.SetValue();
                } else {
                    state->outcome.SetValue(job());
                }
            } catch (...) {
                state->outcome.SetException(std::current_exception());
            }
            // The slot is only looked at on the main thread; it is empty if the awaiting
            // frame was destroyed meanwhile.
            if (auto queue = mainThread.lock()) queue->Push([state] { state->slot->Resume(); });
        });
    }

    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            _state->outcome.Get();
        } else {
            return std::move(_state->outcome.Get());
        }
    }

private:
    IBackgroundExecutor& _executor;
    std::weak_ptr<PostQueue> _mainThread;
    std::function<T()> _job;
    std::shared_ptr<BackgroundState<T>> _state = std::make_shared<BackgroundState<T>>();
    SlotGuard _guard;
};

}  // namespace detail

// Runs job on the executor and finishes with its value (or its exception) on the main thread,
// at the first Scheduler::Tick after the job has run; never earlier, even on a thread that
// finishes at once. The job starts when this is called (tasks are eager). Destroying the task
// meanwhile does not stop the job, but nothing is resumed. The job must own or outlive what
// it uses; the scheduler may be gone by the time it ends.
template <class T>
Task<T> RunInBackground(IBackgroundExecutor& executor, Scheduler& scheduler, std::function<T()> job) {
    if constexpr (std::is_void_v<T>) {
        co_await detail::BackgroundAwaiter<T>(executor, scheduler.PostQueueHandle(), std::move(job));
    } else {
        co_return co_await detail::BackgroundAwaiter<T>(executor, scheduler.PostQueueHandle(), std::move(job));
    }
}

}  // namespace engine
