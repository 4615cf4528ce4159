#pragma once

#include "game/Data/BoardData.h"
#include "game/Geometry/BoardGeometry.h"
#include "game/Geometry/IngameTuning.h"

#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
}

namespace game {

// A board template: the shared surface with the board's holes (cup, rim, score trigger and a
// flashing ring each), collectibles, walls, the fall trigger behind the top and a
// BoardScorePointsContainer listing the holes' score points. The content's board builder. Its
// meshes are built with the first copy and shared by every later one.
engine::Prefab MakeBoardTemplate(const IngameTuning& tuning, const BoardData& board);

// Builds the same content into an existing object (the alternate board stands in the scene),
// with meshes BoardGeometry::BuildMeshes made from the same tuning and board.
void BuildBoardContent(engine::GameObject& root, const IngameTuning& tuning, const BoardData& board,
                       const BoardMeshes& meshes);

}  // namespace game
