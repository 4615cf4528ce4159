#pragma once

#include "game/Data/ObstacleTweenData.h"
#include "game/Data/ShapePiece.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// One part of an obstacle: what a ball hits and what breaks. Placed in its obstacle's space;
// its pieces in its own space (a turning part turns about its origin).
struct ObstaclePartData {
    std::string name;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees
    std::vector<ShapePiece> pieces;
    bool breakable = false;  // the template's value; every placed obstacle draws its own
    int32_t hitPoints = 1;   // ball contacts a breakable part takes before it breaks
    glm::vec4 particleColour{1.0f};
    std::optional<ObstacleTweenData> tween;  // none: it stands still
};

}  // namespace game
