#pragma once

#include "engine/core/HandlerList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace engine {
class GameObject;
class Scheduler;
class SceneManager;
}  // namespace engine

namespace game {

class GameFlow;

// Loads the three game scenes side by side and reports their mean progress once per frame.
class SceneLoader final : public engine::Component {
public:
    static constexpr const char* UI_SCENE = "UIScene";
    static constexpr const char* GAME_SCENE = "IngameScene";
    static constexpr const char* SHOP_SCENE = "ShopScene";

    explicit SceneLoader(std::vector<engine::Handle<engine::GameObject>> objectsToDisable = {})
        : _objectsToDisable(std::move(objectsToDisable)) {}

    void Construct(GameFlow& gameFlow, engine::SceneManager& sceneManager, engine::Scheduler& scheduler);

    // Starts the loading routine and returns at once.
    void LoadGameScenes();

    // Loading progress from 0 to 1; a last report of 1 follows when all three scenes are in.
    engine::HandlerList<void(float)> OnProgressChanged;

private:
    engine::Task<void> LoadGameScenesRoutine();

    GameFlow* _gameFlow = nullptr;
    engine::SceneManager* _sceneManager = nullptr;
    engine::Scheduler* _scheduler = nullptr;
    std::vector<engine::Handle<engine::GameObject>> _objectsToDisable;
};

}  // namespace game
