#pragma once

#include "engine/render/MeshShape.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace game {

// One engine primitive of a scenery or an obstacle, placed in its owner's space: position in
// metres, rotation as Euler angles in degrees (applied z, then x, then y).
struct ShapePiece {
    engine::MeshShape shape;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec4 colour{1.0f};
    // Obstacles only: the piece stops a ball. A piece that is only looked at (a stripe) is not.
    bool solid = true;
};

}  // namespace game
