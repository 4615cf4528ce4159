/*
 * Gives the camera tests a fresh stepped world per test, with a CameraRegistry system and one
 * scene, plus a vector comparison that prints both values on failure. A derived SetUp adds its
 * objects and activates the scene itself.
 */
#pragma once

#include "tests/support/TestWorld.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

namespace engine::test {

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") expected (" << expected.x << ", " << expected.y
        << ", " << expected.z << ")";
}

class CameraFixture : public ::testing::Test, protected TestWorld {
protected:
    void Frame(double dt = 0.1) { StepFrame(dt); }

    // The members start in this order, after the TestWorld base they draw on.
    CameraRegistry& registry = world.AddSystem(std::make_unique<CameraRegistry>());
    Scene& scene = world.CreateScene("Test");
};

}  // namespace engine::test
