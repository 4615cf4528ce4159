#pragma once

#include "game/Data/ObstacleSetData.h"
#include "game/Data/ObstacleTemplateData.h"

#include "engine/scene/Prefab.h"

#include <cstdint>
#include <memory>

namespace game {

struct ObstacleDataSO;

// An obstacle template: under its root one object per part, each with its pieces drawn, its
// solid pieces as one collider, an inactive "BreakParticles" child bursting in the part's
// particle colour, an Obstacle, and for a moving part a kinematic body with its ObstacleTween.
// seed makes the break particles' pattern.
engine::Prefab MakeObstacleTemplate(const ObstacleTemplateData& obstacle, uint64_t seed);

// A live obstacle asset for one launch: a template per obstacle with its placement, the chances
// and the file's start value of the won-level counter.
std::shared_ptr<ObstacleDataSO> MakeObstacleData(const ObstacleSetData& obstacles);

}  // namespace game
