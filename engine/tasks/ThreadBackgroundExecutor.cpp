/*
 * Post appends jobs under the mutex, and one worker loop takes them from the front, so they run in
 * posting order. Each job runs with the lock released, so a long one never holds up Post.
 */
#include "engine/tasks/ThreadBackgroundExecutor.h"

#include "engine/tasks/detail/RunJob.h"

#include <utility>

namespace engine {

ThreadBackgroundExecutor::ThreadBackgroundExecutor() : _worker([this] { RunWorker(); }) {}

ThreadBackgroundExecutor::~ThreadBackgroundExecutor() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _worker.join();
}

void ThreadBackgroundExecutor::Post(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void ThreadBackgroundExecutor::RunWorker() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // An empty queue after the wait can only mean stopping; with jobs left, the loop goes
            // on even when _stopping is set.
            if (_jobs.empty()) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        detail::RunJob(job, "Background job");
    }
}

}  // namespace engine
