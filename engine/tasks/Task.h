#pragma once

#include "engine/platform/BlockPool.h"
#include "engine/tasks/detail/Outcome.h"

#include <coroutine>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

template <class T = void>
class Task;

namespace detail {

template <class T>
class TaskPromise;

class TaskPromiseBase {
public:
    // Frames come and go with every routine and wait: their memory is pooled.
    static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void* frame) { BlockPool::Release(frame); }

    // Eager: the body runs inside the call up to its first real suspension.
    std::suspend_never initial_suspend() noexcept { return {}; }

    // The frame stays alive at the end (the Task owns it) and hands the thread straight to
    // the awaiter, without nesting a resume() call on the stack.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> finished) noexcept {
            std::coroutine_handle<> next = finished.promise()._continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    // Null when nobody awaits; set while one coroutine awaits this task.
    std::coroutine_handle<> _continuation;
};

template <class T>
class TaskPromise final : public TaskPromiseBase {
public:
    Task<T> get_return_object() noexcept;
    void unhandled_exception() noexcept { _outcome.SetException(std::current_exception()); }
    template <class U>
    void return_value(U&& value) {
        _outcome.SetValue(std::forward<U>(value));
    }

    Outcome<T> _outcome;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void unhandled_exception() noexcept { _outcome.SetException(std::current_exception()); }
    void return_void() { _outcome.SetValue(); }

    Outcome<void> _outcome;
};

}  // namespace detail

// A coroutine that starts at once and runs synchronously until its first real suspension;
// it ends with a value or an exception, which `co_await` hands to the awaiter (rethrowing the
// exception). Awaiting a finished task does not suspend. The Task owns the coroutine frame:
// destroying or reassigning it destroys the frame wherever it is suspended, which cancels it
// (the engine's awaiters guarantee nothing resumes a destroyed frame).
//
// `co_await task` borrows: the task must outlive the await and the result stays in it.
// `co_await std::move(task)` (or a temporary) takes the task over for the await and yields
// the result by value. One coroutine at a time may await a task. Main thread only.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    // An empty task: IsValid() is false and awaiting it throws std::logic_error.
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Task() { Destroy(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    bool IsDone() const { return _handle && _handle.done(); }
    bool HasFailed() const { return IsDone() && _handle.promise()._outcome.HasFailed(); }
    // Null unless the task has finished with an exception.
    std::exception_ptr Exception() const {
        return IsDone() ? _handle.promise()._outcome.Exception() : std::exception_ptr{};
    }

    // Only once done: the value, or the task's exception rethrown. Throws std::logic_error
    // before that. The reference lives as long as the task.
    decltype(auto) Result() const {
        if (!IsDone()) throw std::logic_error("Task::Result called before the task finished");
        return std::as_const(_handle.promise()._outcome).Get();
    }

    auto operator co_await() & { return Awaiter<false>(_handle); }
    auto operator co_await() && { return Awaiter<true>(std::move(*this)); }

private:
    friend class detail::TaskPromise<T>;
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    void Destroy() {
        if (_handle) std::exchange(_handle, {}).destroy();
    }

    // Registers the awaiting coroutine as the task's continuation and forgets it again if the
    // awaiting frame is destroyed first. The owning form holds the task for the length of the
    // await, so destroying the awaiting frame also destroys the awaited one.
    template <bool OWNING>
    class Awaiter {
    public:
        explicit Awaiter(std::coroutine_handle<promise_type> task) : _task(task) { ThrowIfEmpty(); }
        explicit Awaiter(Task&& task) : _task(task._handle), _owned(std::move(task)) { ThrowIfEmpty(); }
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        // Runs before _owned is destroyed.
        ~Awaiter() {
            if (_registered && !_task.done()) _task.promise()._continuation = {};
        }

        bool await_ready() const noexcept { return _task.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) {
            if (_task.promise()._continuation) {
                throw std::logic_error("a task can be awaited by one coroutine at a time");
            }
            _task.promise()._continuation = awaiting;
            _registered = true;
        }
        decltype(auto) await_resume() {
            if constexpr (OWNING && !std::is_void_v<T>) {
                return T(std::move(_task.promise()._outcome.Get()));
            } else {
                return _task.promise()._outcome.Get();
            }
        }

    private:
        void ThrowIfEmpty() const {
            if (!_task) throw std::logic_error("awaiting an empty task");
        }

        std::coroutine_handle<promise_type> _task;
        Task _owned;               // empty when borrowing
        bool _registered = false;  // true once this awaiter is the task's continuation
    };

    std::coroutine_handle<promise_type> _handle;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace engine
