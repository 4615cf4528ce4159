#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace engine::test {

class RenderFixture : public ::testing::Test {
protected:
    void Frame(double dt = 0.1) {
        time.Advance(dt);
        world.UpdateComponents();
        scheduler.Tick();
        world.FlushDestroyed();
    }

    Time time;
    Scheduler scheduler{time};
    World world{time, scheduler};
    Scene& scene = world.CreateScene("Test");
};

}  // namespace engine::test
