#pragma once

#include "game/Data/ScenerySetData.h"

#include <nlohmann/json.hpp>

namespace game {

// The sceneries file's JSON: {"currentEnvironmentIndex", "sceneries": [{"name", "sky", "ground",
// "light": {"colour", "intensity", "rotation"}, "pieces": [...]}]}. Throws std::invalid_argument
// for an empty list, a negative index or an invalid value.
ScenerySetData ReadScenerySet(const nlohmann::json& root);

}  // namespace game
