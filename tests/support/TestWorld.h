#pragma once

#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

namespace engine::test {

// Clocks, scheduler and world for a test that drives the frame by hand, without an Engine.
struct TestWorld {
    // The scene layer's part of one frame: time, component updates, routines, destruction.
    void StepFrame(double dt) {
        time.Advance(dt);
        world.UpdateComponents();
        scheduler.Tick();
        world.FlushDestroyed();
    }

    Time time;
    Scheduler scheduler{time};
    World world{time, scheduler};
};

}  // namespace engine::test
