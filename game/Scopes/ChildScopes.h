#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Scene;
namespace di {
class ScopeBuilder;
}
}  // namespace engine

namespace game {

class AIInitializer;
class BallInitializer;
class BoardManager;
class ForceReferenceManager;
class InventoryItemsContainerSO;
class PlayerInitializer;
class IScoreManager;
class ShopUIManager;

// The scope of "IngameScene": its referee, board, initialisers and force references, then the
// template factory.
class GameScope final : public engine::Component {
public:
    // The in-game scene's components, registered as the given instances; all must stand in the
    // scene. Set before Configure; a null entry is left out.
    struct SceneComponents {
        IScoreManager* scoreManager = nullptr;  // the referee, resolvable through its interface
        BoardManager* boardManager = nullptr;
        PlayerInitializer* playerInitializer = nullptr;
        AIInitializer* aiInitializer = nullptr;
        BallInitializer* ballInitializer = nullptr;
        ForceReferenceManager* forceReferenceManager = nullptr;
        // The ball-skin catalogue, when the root scope has none of its own.
        InventoryItemsContainerSO* inventoryItems = nullptr;
    };

    void SetSceneComponents(const SceneComponents& components) { _components = components; }
    void Configure(engine::di::ScopeBuilder& builder, engine::Scene& scene);

private:
    SceneComponents _components;
};

// The scope of "UIScene": the level end's ticket table, the score board, the ranking panel and the
// component that starts the level end's sequences (when the scene has them).
class UIScope final : public engine::Component {
public:
    void Configure(engine::di::ScopeBuilder& builder, engine::Scene& scene);
};

// The scope of "ShopScene": the shop's controller, as itself.
class ShopScope final : public engine::Component {
public:
    // The scene's controller, registered as the given instance; set before Configure (null: none).
    void SetShopUIManager(ShopUIManager* shopUIManager) { _shopUIManager = shopUIManager; }
    void Configure(engine::di::ScopeBuilder& builder, engine::Scene& scene);

private:
    ShopUIManager* _shopUIManager = nullptr;
};

}  // namespace game
