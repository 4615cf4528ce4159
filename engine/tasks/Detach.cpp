#include "engine/tasks/Detach.h"

#include <coroutine>
#include <exception>
#include <unordered_set>
#include <utility>

namespace engine {

namespace {

// The frames of unfinished detached tasks, so they can be counted and destroyed at shutdown.
std::unordered_set<void*>& DetachedFrames() {
    static std::unordered_set<void*> frames;
    return frames;
}

// A coroutine that owns itself: its frame is freed when it finishes (final_suspend never
// suspends) or when DestroyDetachedTasks destroys it.
struct DetachedRoutine {
    struct promise_type {
        promise_type() { DetachedFrames().insert(std::coroutine_handle<promise_type>::from_promise(*this).address()); }
        ~promise_type() { DetachedFrames().erase(std::coroutine_handle<promise_type>::from_promise(*this).address()); }
        DetachedRoutine get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Guarded tasks never fail, so nothing reaches here.
        void unhandled_exception() noexcept { std::terminate(); }
    };
};

DetachedRoutine Keep(Task<void> guarded) { co_await std::move(guarded); }

}  // namespace

void Detach(Task<void> task, std::string what) {
    Task<void> guarded = detail::Guarded(std::move(task), std::move(what));
    if (!guarded.IsDone()) Keep(std::move(guarded));
}

size_t DetachedTaskCount() { return DetachedFrames().size(); }

void DestroyDetachedTasks() {
    // Taken out first: each frame erases itself from the set as it is destroyed.
    const std::unordered_set<void*> frames = std::exchange(DetachedFrames(), {});
    for (void* frame : frames) std::coroutine_handle<>::from_address(frame).destroy();
}

}  // namespace engine
