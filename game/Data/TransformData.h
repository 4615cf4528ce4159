#pragma once

#include <glm/vec3.hpp>

namespace game {

// Where a template object is placed: world position (metres), world rotation as Euler angles in
// degrees (applied z, then x, then y) and local scale.
struct TransformData {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
};

}  // namespace game
