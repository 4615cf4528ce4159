#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace engine::test {

class SceneFixture : public ::testing::Test {
protected:
    // One frame of the parts of the loop that the scene layer owns.
    void Frame() {
        time.Advance(1.0 / 60.0);
        world.UpdateComponents();
        scheduler.Tick();
        world.FlushDestroyed();
    }

    Time time;
    Scheduler scheduler{time};
    World world{time, scheduler};
    std::vector<std::string> journal;
};

}  // namespace engine::test
