#pragma once

#include <glm/glm.hpp>

namespace engine {

class GameObject;

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // surface normal at the hit, facing the ray's origin side
    float distance = 0.0f;   // metres from the ray's origin
    // The object whose collider was hit; valid until the end of the frame at least.
    GameObject* object = nullptr;
};

}  // namespace engine
