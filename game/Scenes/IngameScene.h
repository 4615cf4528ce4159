#pragma once

#include "game/Content/BoardLayout.h"
#include "game/Content/ForceReferenceData.h"
#include "game/Geometry/IngameTuning.h"
#include "game/Scopes/ChildScopes.h"

#include <memory>

namespace engine {
class Scene;
}

namespace game {

class AIGenerator;
class GameManager;
class InventoryItemsContainerSO;
class Player;
struct BoardsSO;

// The data the in-game scene is built from, with the data assets made from it.
struct IngameContent {
    IngameTuning tuning;
    BoardCatalog catalog;
    ForceReferenceData forceReferences;
    std::shared_ptr<BoardsSO> boards;                           // the catalogue's boards as templates
    std::shared_ptr<InventoryItemsContainerSO> inventoryItems;  // the ball skins

    // From assets/physics.json, boards.json and force_references.json; throws
    // std::runtime_error when one is missing or unreadable.
    static std::shared_ptr<const IngameContent> FromAssets();
    // FromAssets once per process: the root scope's data assets and the scene share it.
    static std::shared_ptr<const IngameContent> Shared();
};

class DataAssetList;

// Adds the content's BoardsSO and InventoryItemsContainerSO to the root scope's data assets
// (the composition root calls it with Shared() before it registers the scenes).
void AddIngameDataAssets(DataAssetList& dataAssets, const IngameContent& content);

// The scene components of the in-game scene, owned by the scene's objects: those its scope
// registers, and a few more that tests and tools reach.
struct IngameSceneComponents : GameScope::SceneComponents {
    AIGenerator* aiGenerator = nullptr;
    GameManager* gameManager = nullptr;
    Player* player = nullptr;
};

// Builds "IngameScene" into a scene that is not live yet: camera and light, the lane, the board
// parents with the alternate board and its showroom, the player, the opponents' lanes and
// labels, the force references, the match's managers and the search screen. The scene keeps
// the content alive.
IngameSceneComponents BuildIngameScene(engine::Scene& scene, std::shared_ptr<const IngameContent> content);

}  // namespace game
