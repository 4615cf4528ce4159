#pragma once

#include "engine/tasks/IBackgroundExecutor.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// Runs nothing until told: tests hold background work "in progress" and release it job by
// job, on the calling thread. A job that throws is logged at error level.
class ManualBackgroundExecutor final : public IBackgroundExecutor {
public:
    void Post(std::function<void()> job) override;

    size_t PendingCount() const;
    // Jobs posted since construction.
    uint64_t PostedCount() const;
    // Runs the oldest pending job; false when there was none.
    bool RunNext();
    // Runs jobs until none is pending, including jobs posted meanwhile.
    void RunAll();

private:
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _jobs;
    uint64_t _posted = 0;
};

}  // namespace engine
