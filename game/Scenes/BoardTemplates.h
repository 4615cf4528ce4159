#pragma once

#include "game/Scenes/BoardGeometry.h"
#include "game/Scenes/BoardLayout.h"
#include "game/Scenes/IngameTuning.h"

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
// BoardScorePointsContainer listing the holes' score points. Its meshes are built with the
// first copy and shared by every later one.
engine::Prefab MakeBoardTemplate(const IngameTuning& tuning, const BoardLayout& layout);

// Builds the same content into an existing object (the alternate board stands in the scene),
// with meshes BoardGeometry::BuildMeshes made from the same tuning and layout.
void BuildBoardContent(engine::GameObject& root, const IngameTuning& tuning, const BoardLayout& layout,
                       const BoardMeshes& meshes);

// Where every board stands: its foot at the end of the lane.
glm::vec3 BoardPosition(const IngameTuning& tuning);

// The normal and bonus boards of the catalogue as templates placed at BoardPosition.
std::shared_ptr<BoardsSO> MakeBoardsSO(const IngameTuning& tuning, const BoardCatalog& catalog);

}  // namespace game
