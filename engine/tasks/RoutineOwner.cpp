/*
 * Both Start overloads funnel into Keep, which wraps the routine in a guard and stores it while
 * unfinished. Finished routines stay stored until the next Start or StopAll, so RunningCount
 * filters by IsDone.
 */
#include "engine/tasks/RoutineOwner.h"

#include "engine/tasks/detail/Guarded.h"

#include <algorithm>
#include <utility>

namespace engine {

void RoutineOwner::Start(Task<void> routine, const char* what) { Keep(std::move(routine), what); }

void RoutineOwner::Start(Task<void> routine, std::string what) { Keep(std::move(routine), std::move(what)); }

template <class Name>
void RoutineOwner::Keep(Task<void> routine, Name what) {
    std::erase_if(_routines, [](const Task<void>& kept) { return kept.IsDone(); });
    Task<void> guarded = detail::Guarded(std::move(routine), std::move(what));
    // Tasks are eager, so a routine that never suspended is done by now.
    if (!guarded.IsDone()) _routines.push_back(std::move(guarded));
}

void RoutineOwner::StopAll() {
    // Moved out first: destroying a frame may run code that starts or stops routines here.
    std::vector<Task<void>, PoolAllocator<Task<void>>> stopping = std::move(_routines);
    _routines.clear();
    // A routine started while these frames are destroyed lands in _routines and survives this
    // call.
    stopping.clear();
}

size_t RoutineOwner::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(_routines.begin(), _routines.end(), [](const Task<void>& kept) { return !kept.IsDone(); }));
}

}  // namespace engine
