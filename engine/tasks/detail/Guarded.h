#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/detail/TaskFailure.h"

#include <string>

namespace engine::detail {

// Awaits the task and logs its failure (LogTaskFailure) instead of passing it on; never fails.
// The name is kept in the frame as given: a std::string owns its text, a pointer's text must
// outlive the task.
template <class Name>
Task<void> Guarded(Task<void> task, Name what) {
    try {
        co_await std::move(task);
    } catch (...) {
        LogTaskFailure(std::string_view(what), std::current_exception());
    }
}

// Awaits the task and drops its value.
template <class T>
Task<void> Discarded(Task<T> task) {
    co_await std::move(task);
}

}  // namespace engine::detail
