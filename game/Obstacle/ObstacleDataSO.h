#pragma once

#include "game/Data/TemplateData.h"

#include <cstdint>
#include <vector>

namespace game {

// The obstacles of the game (editor data) and the run's won-level counter that enables them.
// The counter lives in memory only: it starts from the asset's value at every launch and is
// never saved.
struct ObstacleDataSO {
    // Won levels a run needs before an obstacle may stand on the lane.
    static constexpr int32_t MIN_LEVEL_FOR_OBSTACLES = 3;

    int32_t currentLevelIndex = 0;  // levels won in this run, bonus boards included
    float spawnChance = 0.7f;       // 0 to 1: an obstacle is placed on a board
    float breakableChance = 0.7f;   // 0 to 1: a placed obstacle's parts break
    // Each placed as its transform data says, under the obstacle parent.
    std::vector<TemplateData> obstacleTemplates;
};

}  // namespace game
