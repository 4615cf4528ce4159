#pragma once

#include "game/Data/ObstacleTemplateData.h"

#include <cstdint>
#include <vector>

namespace game {

// The obstacles file: the obstacle templates and the chances of placing and of breaking, with
// the won-level counter's value at every launch.
struct ObstacleSetData {
    int32_t currentLevelIndex = 0;
    float spawnChance = 0.7f;
    float breakableChance = 0.7f;
    std::vector<ObstacleTemplateData> templates;
};

}  // namespace game
