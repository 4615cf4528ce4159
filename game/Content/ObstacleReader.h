#pragma once

#include "game/Data/ObstacleSetData.h"
#include "game/Geometry/IngameTuning.h"

#include <nlohmann/json.hpp>

namespace game {

// The obstacles file's JSON: {"currentLevelIndex", "spawnChance", "breakableChance",
// "templates": [{"name", "position", "rotation", "parts": [{"name", "position", "rotation",
// "breakable", "hitPoints", "particleColour", "pieces": [...], "tween": {"type": move | rotate,
// "start", "end", "delay", "duration", "ease"}}]}]}. The tween's points are world positions (move)
// or world rotations in degrees (rotate). Throws std::invalid_argument for an empty list, a
// chance outside 0 to 1, a part without a solid piece or with fewer than 1 hit point, a leg that
// takes no time, an unknown ease, or a part (or the point it moves to) off the lane between the
// roll-back trigger and the board.
ObstacleSetData ReadObstacleSet(const nlohmann::json& root, const IngameTuning& tuning);

}  // namespace game
