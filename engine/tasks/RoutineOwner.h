#pragma once

#include "engine/tasks/Task.h"

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Owns routines so that they end with their owner: a component holds one, and its routines
// are destroyed (cancelled wherever they wait) when the component is. A routine's failure is
// logged like Detach's and goes no further. Main thread only.
class RoutineOwner {
public:
    RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;
    ~RoutineOwner() { StopAll(); }
    // Owners and their lists come and go with the objects of every level: their memory is pooled.
    static void* operator new(std::size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void* owner) { BlockPool::Release(owner); }

    // Keeps the routine until it finishes; a routine that already finished is not kept.
    // Routines that finished earlier are dropped here. `what` names the routine in its failure
    // line: a string literal is kept without a copy for as long as the routine runs; a string
    // made at run time is kept by value.
    void Start(Task<void> routine, const char* what = "");
    void Start(Task<void> routine, std::string what);

    // Destroys every running routine's frame. Safe to call from inside one of the routines
    // only if it does not touch its own frame afterwards; prefer calling it from outside.
    void StopAll();

    // Routines started and not yet finished or stopped.
    size_t RunningCount() const;

private:
    template <class Name>
    void Keep(Task<void> routine, Name what);

    std::vector<Task<void>, PoolAllocator<Task<void>>> _routines;  // guarded: they never fail
};

}  // namespace engine
