#pragma once

#include "engine/tasks/Task.h"

#include <functional>

namespace engine {
class Scheduler;
}

namespace game {

// Polling waits for the live services.
class TaskUtils {
public:
    // Completes once predicate returns true: at once when it already holds, otherwise the
    // predicate is tested again every sleepMilliseconds of real time (at the scheduler's frame
    // ticks, on the main thread). No time-out: choose a predicate that turns true.
    static engine::Task<void> WaitUntil(engine::Scheduler& scheduler, std::function<bool()> predicate,
                                        int sleepMilliseconds = 50);
};

}  // namespace game
