#pragma once

#include "game/Scenes/BoardLayout.h"
#include "game/Scenes/ForceReferenceData.h"
#include "game/Scenes/IngameTuning.h"

#include <memory>

namespace engine {
class Scene;
}

namespace game {

class AIGenerator;
class AIInitializer;
class BallInitializer;
class BoardManager;
class ForceReferenceManager;
class GameManager;
class InventoryItemsContainerSO;
class Player;
class PlayerInitializer;
class IScoreManager;
struct BoardsSO;

// The data the in-game scene is built from.
struct IngameContent {
    IngameTuning tuning;
    BoardCatalog catalog;
    ForceReferenceData forceReferences;

    // assets/physics.json, boards.json and force_references.json.
    static IngameContent FromAssets();
};

// The scene components that the in-game scope registers; owned by the scene's objects.
struct IngameSceneComponents {
    IScoreManager* scoreManager = nullptr;  // null until the referee's library is built
    BoardManager* boardManager = nullptr;
    PlayerInitializer* playerInitializer = nullptr;
    AIInitializer* aiInitializer = nullptr;
    BallInitializer* ballInitializer = nullptr;
    ForceReferenceManager* forceReferenceManager = nullptr;
    AIGenerator* aiGenerator = nullptr;
    GameManager* gameManager = nullptr;
    Player* player = nullptr;
    InventoryItemsContainerSO* inventoryItems = nullptr;  // the scene's own ball-skin catalogue
};

// Builds "IngameScene" into a scene that is not live yet: camera and light, the lane, the board
// parents with the alternate board and its showroom, the player, the opponents' lanes and
// labels, the force references, the match's managers and the search screen. The scene keeps
// the board templates and ball skins alive.
IngameSceneComponents BuildIngameScene(engine::Scene& scene, const IngameContent& content);

}  // namespace game
