#pragma once

#include "engine/tasks/IBackgroundExecutor.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One worker thread. The destructor runs every job still queued, then joins the worker, so
// nothing posted is lost (a pending save is written before the process ends). A job that
// throws is logged at error level.
class ThreadBackgroundExecutor final : public IBackgroundExecutor {
public:
    ThreadBackgroundExecutor();
    ThreadBackgroundExecutor(const ThreadBackgroundExecutor&) = delete;
    ThreadBackgroundExecutor& operator=(const ThreadBackgroundExecutor&) = delete;
    ~ThreadBackgroundExecutor() override;

    void Post(std::function<void()> job) override;

private:
    void RunWorker();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;  // true once the destructor runs; the worker exits when the queue is empty
    std::thread _worker;     // last: starts after the fields above exist
};

}  // namespace engine
