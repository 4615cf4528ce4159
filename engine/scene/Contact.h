#pragma once

#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class GameObject;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // points from the other body towards this one
    float separation = 0.0f;
};

// What a component receives on a physics collision. Valid only during the callback.
struct Collision {
    GameObject* other = nullptr;
    std::vector<ContactPoint> contacts;  // at least one on enter and stay; may be empty on exit
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace engine
