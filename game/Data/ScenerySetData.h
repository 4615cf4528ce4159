#pragma once

#include "game/Data/SceneryData.h"

#include <cstdint>
#include <vector>

namespace game {

// The sceneries file: the sceneries in world order and the one the first world of every launch
// shows.
struct ScenerySetData {
    int32_t currentEnvironmentIndex = 0;
    std::vector<SceneryData> sceneries;
};

}  // namespace game
