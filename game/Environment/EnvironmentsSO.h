#pragma once

#include "game/Environment/EnvironmentData.h"

#include <cstdint>
#include <vector>

namespace game {

// The sceneries of the game (editor data), one per world in world order, and the scenery of the
// current world. The index lives in memory only: it starts from the asset's value at every launch,
// grows by one per new world, wraps to 0 past the last entry and is never saved.
struct EnvironmentsSO {
    std::vector<EnvironmentData> data;
    int32_t currentEnvironmentIndex = 0;
};

}  // namespace game
