#pragma once

#include "game/Data/BoardData.h"
#include "game/Geometry/BoardSurface.h"
#include "game/Geometry/IngameTuning.h"

#include <memory>
#include <vector>

namespace engine {
class CollisionMesh;
class GameObject;
}  // namespace engine

namespace game {

// The plain objects of one built hole: the cup (its walls and bottom) with the score trigger
// at its bottom and the visible ring around the opening.
struct HoleObjects {
    engine::GameObject* root = nullptr;     // at the opening's centre, turned onto the slope
    engine::GameObject* cup = nullptr;      // solid tube and bottom
    engine::GameObject* trigger = nullptr;  // trigger filling the bottom of the cup
    engine::GameObject* ring = nullptr;     // visible ring mesh
    HoleLayout layout;
};

// A collectible: a trigger on the slope and the visible coin (a child of it).
struct CoinObjects {
    engine::GameObject* trigger = nullptr;
    engine::GameObject* visual = nullptr;
    CoinLayout layout;
};

// Pointers into the board's object tree; valid while the board object lives.
struct BoardObjects {
    engine::GameObject* surface = nullptr;
    std::vector<engine::GameObject*> walls;
    std::vector<engine::GameObject*> fallTriggers;
    std::vector<HoleObjects> holes;
    std::vector<CoinObjects> coins;
};

// The meshes of one layout, for drawing and for collision: the surface with its openings and
// the one cup every hole uses. Every copy of the board shares them (and so its collision shapes).
struct BoardMeshes {
    std::shared_ptr<const engine::MeshData> surface;
    std::shared_ptr<const engine::CollisionMesh> surfaceCollision;
    std::shared_ptr<const engine::MeshData> cup;
    std::shared_ptr<const engine::CollisionMesh> cupCollision;
};

// Builds a board's geometry under root (in root's local space) from the shared tuning and a
// layout: surface with holes, cups, rings, low side walls, collectibles and the fall trigger
// behind the top. Engine objects only; the game's components are added by the caller.
class BoardGeometry {
public:
    static BoardMeshes BuildMeshes(const IngameTuning& tuning, const BoardData& layout);
    static BoardObjects Build(engine::GameObject& root, const IngameTuning& tuning, const BoardData& layout);
    // With meshes built before from the same tuning and layout.
    static BoardObjects Build(engine::GameObject& root, const IngameTuning& tuning, const BoardData& layout,
                              const BoardMeshes& meshes);
    static BoardSurface Surface(const IngameTuning& tuning) { return BoardSurface(tuning.board, tuning.lane.width); }
};

}  // namespace game
