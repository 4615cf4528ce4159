#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::detail {

// Jobs handed to the main thread from any thread; the scheduler takes them all at each Tick.
class PostQueue {
public:
    void Push(std::function<void()> job) {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }

    std::vector<std::function<void()>> TakeAll() {
        std::lock_guard lock(_mutex);
        return std::exchange(_jobs, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _jobs;
};

}  // namespace engine::detail
