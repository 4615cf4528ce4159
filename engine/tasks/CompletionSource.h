#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/detail/ContinuationSlot.h"
#include "engine/tasks/detail/Outcome.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A task completed by hand, for callback-driven code: hand out GetTask(), call SetResult or
// SetException from the callback. Completion resumes every waiting coroutine inline, inside
// the Set call, in the order they began waiting, so call it on the main thread (from another
// thread, Post it to the Scheduler). Only the first completion counts; later ones return
// false and change nothing. Destroying the source without completing it leaves its tasks
// waiting until their owners destroy them. A moved-from source may only be destroyed or
// assigned to.
template <class T = void>
class CompletionSource {
    struct State {
        detail::Outcome<T> outcome;
        std::vector<std::shared_ptr<detail::ContinuationSlot>> waiting;
    };

    struct Awaiter {
        explicit Awaiter(std::shared_ptr<State> s) : state(std::move(s)) {}

        std::shared_ptr<State> state;
        detail::SlotGuard guard;

        bool await_ready() const { return state->outcome.IsSet(); }
        void await_suspend(std::coroutine_handle<> awaiting) {
            auto slot = std::make_shared<detail::ContinuationSlot>();
            guard.Arm(slot, awaiting);
            state->waiting.push_back(std::move(slot));
        }
        const detail::Outcome<T>& await_resume() const { return state->outcome; }
    };

public:
    CompletionSource() : _state(std::make_shared<State>()) {}
    CompletionSource(const CompletionSource&) = delete;
    CompletionSource& operator=(const CompletionSource&) = delete;
    CompletionSource(CompletionSource&&) noexcept = default;
    CompletionSource& operator=(CompletionSource&&) noexcept = default;

    bool IsCompleted() const { return _state->outcome.IsSet(); }

    // A new task each call, finishing with its own copy of the source's result; done at once
    // when already complete.
    Task<T> GetTask() { return Await(_state); }

    template <class... Args>
    bool SetResult(Args&&... value) {
        if (IsCompleted()) return false;
        _state->outcome.SetValue(std::forward<Args>(value)...);
        ResumeWaiting();
        return true;
    }

    bool SetException(std::exception_ptr error) {
        if (IsCompleted()) return false;
        _state->outcome.SetException(std::move(error));
        ResumeWaiting();
        return true;
    }

private:
    static Task<T> Await(std::shared_ptr<State> state) {
        // A named awaiter: GCC 12 mishandles some temporaries that live across a suspension.
        Awaiter awaiter(std::move(state));
        const detail::Outcome<T>& outcome = co_await awaiter;
        if constexpr (std::is_void_v<T>) {
            outcome.Get();
        } else {
            co_return outcome.Get();
        }
    }

    void ResumeWaiting() {
        // A resumed coroutine may destroy another waiter (its slot is then cleared) or drop the source.
        std::shared_ptr<State> keepAlive = _state;
        for (const auto& slot : std::exchange(keepAlive->waiting, {})) slot->Resume();
    }

    std::shared_ptr<State> _state;
};

}  // namespace engine
