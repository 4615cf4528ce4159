#pragma once

#include "game/Scopes/ChildScopes.h"

namespace engine {
class Scene;
}

namespace game {

class AIGenerator;
class GameManager;
class Player;
struct GameContent;

// The scene components of the in-game scene, owned by the scene's objects: those its scope
// registers, and a few more that tests and tools reach.
struct IngameSceneComponents : GameScope::SceneComponents {
    AIGenerator* aiGenerator = nullptr;
    GameManager* gameManager = nullptr;
    Player* player = nullptr;
};

// Builds "IngameScene" into a scene that is not live yet: the camera, the scenery's parent, the
// lane with the obstacles' parent, the board parents with the alternate board and its showroom,
// the player, the opponents' lanes and labels, the force references, the match's managers (the
// scenery's and the obstacles' among them) and the search screen. Of the content the scene keeps
// the board list, which it shares, and its own copies of the scenery and obstacle assets, whose
// counters start from the files' values with every scene built.
IngameSceneComponents BuildIngameScene(engine::Scene& scene, const GameContent& content);

}  // namespace game
