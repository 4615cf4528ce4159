#pragma once

#include "engine/tasks/Task.h"

#include <string>

namespace engine::detail {

// Awaits the task and logs its failure (LogTaskFailure) instead of passing it on; never fails.
Task<void> Guarded(Task<void> task, std::string what);

// Awaits the task and drops its value.
template <class T>
Task<void> Discarded(Task<T> task) {
    co_await std::move(task);
}

}  // namespace engine::detail
