#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/detail/Guarded.h"

#include <cstddef>
#include <string>

namespace engine {

// Fire and forget: keeps the task's frame alive until it finishes, then frees it. A failure
// is logged at error level (`Task "<what>" failed: <what()>`, or `Task failed: ...` without
// a name) and goes no further. A task that is already finished is handled at once.
// Main thread only.
void Detach(Task<void> task, std::string what = {});

template <class T>
void Detach(Task<T> task, std::string what = {}) {
    Detach(detail::Discarded(std::move(task)), std::move(what));
}

// Detached tasks that have not finished yet.
size_t DetachedTaskCount();

// Destroys every unfinished detached task (cancelling it). For the end of the run, after
// which nothing would resume them; anything they reference must still be alive.
void DestroyDetachedTasks();

}  // namespace engine
