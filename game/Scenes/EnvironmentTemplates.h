#pragma once

#include "game/Data/SceneryData.h"
#include "game/Data/ScenerySetData.h"

#include "engine/scene/Prefab.h"

#include <memory>

namespace game {

struct EnvironmentsSO;

// A scenery template, made of engine parts only: the sky, the sun, a ground reaching to the
// horizon just below the lane's floor, and the decoration pieces. Nothing in it collides.
engine::Prefab MakeSceneryTemplate(const SceneryData& scenery);

// A live scenery asset for one launch: a template per scenery, standing at the world origin,
// and the file's start index.
std::shared_ptr<EnvironmentsSO> MakeEnvironments(const ScenerySetData& sceneries);

}  // namespace game
