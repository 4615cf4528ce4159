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

// Builds "IngameScene" into a scene that is not live yet: camera and light, the lane, the board
// parents with the alternate board and its showroom, the player, the opponents' lanes and
// labels, the force references, the match's managers and the search screen. Of the content the
// scene keeps only the board list, which it shares.
IngameSceneComponents BuildIngameScene(engine::Scene& scene, const GameContent& content);

}  // namespace game
