/*
 * Holds jobs in a mutex-guarded queue until RunNext or RunAll takes them out, oldest first, and
 * runs them on the calling thread.
 */
#include "engine/tasks/ManualBackgroundExecutor.h"

#include "engine/tasks/detail/RunJob.h"

#include <utility>

namespace engine {

void ManualBackgroundExecutor::Post(std::function<void()> job) {
    std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    ++_posted;
}

uint64_t ManualBackgroundExecutor::PostedCount() const {
    std::lock_guard lock(_mutex);
    return _posted;
}

size_t ManualBackgroundExecutor::PendingCount() const {
    std::lock_guard lock(_mutex);
    return _jobs.size();
}

bool ManualBackgroundExecutor::RunNext() {
    std::function<void()> job;
    {
        // The lock covers only the removal: the job runs unlocked, so it can call Post itself
        // without deadlocking on this mutex.
        std::lock_guard lock(_mutex);
        if (_jobs.empty()) return false;
        job = std::move(_jobs.front());
        _jobs.pop_front();
    }
    detail::RunJob(job, "Background job");
    return true;
}

void ManualBackgroundExecutor::RunAll() {
    while (RunNext()) {}
}

}  // namespace engine
