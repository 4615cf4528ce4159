/*
 * Hands the wait to the scheduler in seconds; dividing by 1000.0 keeps 50 at 0.05, not 0.
 */
#include "game/Services/TaskUtils.h"

#include "engine/tasks/Scheduler.h"

namespace game {

engine::Task<void> TaskUtils::WaitUntil(engine::Scheduler& scheduler, std::function<bool()> predicate,
                                        int sleepMilliseconds) {
    co_await scheduler.WaitUntil(std::move(predicate), sleepMilliseconds / 1000.0);
}

}  // namespace game
