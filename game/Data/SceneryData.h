#pragma once

#include "game/Data/ShapePiece.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace game {

// The look of one world around the lane and the board: the sky behind everything, the ground
// the lane stands on, the sun, and the decoration beside the lane and behind the board, built
// from engine primitives in world space. Nothing of it takes part in physics.
struct SceneryData {
    std::string name;
    glm::vec4 skyColour{0.52f, 0.74f, 0.93f, 1.0f};
    glm::vec4 groundColour{0.4f, 0.6f, 0.3f, 1.0f};
    glm::vec3 lightColour{1.0f};
    float lightIntensity = 1.0f;
    glm::vec3 lightRotation{50.0f, 30.0f, 0.0f};  // Euler degrees: the light shines along its forward
    std::vector<ShapePiece> pieces;
};

}  // namespace game
