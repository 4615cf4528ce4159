/*
 * Turns an exception thrown by the await into a log entry, so this coroutine itself still
 * completes normally.
 */
#include "engine/tasks/detail/Guarded.h"

#include "engine/tasks/detail/TaskFailure.h"

namespace engine::detail {

Task<void> Guarded(Task<void> task, std::string what) {
    try {
        co_await std::move(task);
    } catch (...) {
        LogTaskFailure(what, std::current_exception());
    }
}

}  // namespace engine::detail
