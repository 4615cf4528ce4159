#pragma once

#include "game/Content/BoardLayout.h"
#include "game/Geometry/IngameTuning.h"

#include "engine/scene/Prefab.h"

#include <glm/vec3.hpp>

#include <memory>

namespace engine {
class GameObject;
}

namespace game {

struct BoardsSO;

// A board template: the shared surface with the layout's holes (cup, rim, score trigger and a
// flashing ring each), collectibles, walls, the fall trigger behind the top and a
// BoardScorePointsContainer listing the holes' score points.
engine::Prefab MakeBoardTemplate(const IngameTuning& tuning, const BoardLayout& layout);

// Builds the same content into an existing object (the alternate board stands in the scene).
void BuildBoardContent(engine::GameObject& root, const IngameTuning& tuning, const BoardLayout& layout);

// Where every board stands: its foot at the end of the lane.
glm::vec3 BoardPosition(const IngameTuning& tuning);

// The normal and bonus boards of the catalogue as templates placed at BoardPosition.
std::shared_ptr<BoardsSO> MakeBoardsSO(const IngameTuning& tuning, const BoardCatalog& catalog);

}  // namespace game
