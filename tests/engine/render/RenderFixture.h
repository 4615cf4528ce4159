/*
 * Gives render tests a ready scene, not yet activated, and a frame step of chosen length.
 */
#pragma once

#include "tests/support/TestWorld.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace engine::test {

class RenderFixture : public ::testing::Test, protected TestWorld {
protected:
    void Frame(double dt = 0.1) { StepFrame(dt); }

    // Can use world here because the TestWorld base is constructed before this member.
    Scene& scene = world.CreateScene("Test");
};

}  // namespace engine::test
