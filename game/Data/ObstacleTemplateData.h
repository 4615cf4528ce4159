#pragma once

#include "game/Data/ObstaclePartData.h"
#include "game/Data/TransformData.h"

#include <string>
#include <vector>

namespace game {

// An obstacle as the obstacles file describes it: where it stands on the lane and its parts.
struct ObstacleTemplateData {
    std::string name;
    TransformData placement;
    std::vector<ObstaclePartData> parts;
};

}  // namespace game
