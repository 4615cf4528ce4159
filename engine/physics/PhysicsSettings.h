#pragma once

#include "engine/physics/CollisionLayers.h"

#include <glm/glm.hpp>

namespace engine {

struct PhysicsSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};  // metres per second squared
    float fixedStepSeconds = 1.0f / 120.0f;
    // Most fixed steps run in one frame; game time beyond that is dropped so a slow frame
    // cannot snowball into slower ones.
    int maxSubSteps = 8;
    CollisionLayers layers;
};

}  // namespace engine
