/*
 * Loads three scenes at once, then moves the game to the main menu. A coroutine polls the load
 * operations once per frame, publishes their mean progress and finishes by switching off the
 * objects it was given. Construct must have supplied the flow, scene manager and scheduler before
 * loading starts.
 */
#include "game/Scopes/SceneLoader.h"

#include "game/FSM/GameFlow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Scheduler.h"

#include <array>
#include <memory>

namespace game {

void SceneLoader::Construct(GameFlow& gameFlow, engine::SceneManager& sceneManager, engine::Scheduler& scheduler) {
    _gameFlow = &gameFlow;
    _sceneManager = &sceneManager;
    _scheduler = &scheduler;
}

void SceneLoader::LoadGameScenes() { StartRoutine(LoadGameScenesRoutine()); }

engine::Task<void> SceneLoader::LoadGameScenesRoutine() {
    const std::array<std::shared_ptr<const engine::SceneLoadOperation>, 3> loads = {
        _sceneManager->LoadSceneAsync(UI_SCENE),
        _sceneManager->LoadSceneAsync(GAME_SCENE),
        _sceneManager->LoadSceneAsync(SHOP_SCENE),
    };
    while (true) {
        bool allDone = true;
        float progressSum = 0.0f;
        for (const auto& load : loads) {
            allDone = allDone && load->IsDone();
            progressSum += load->Progress();
        }
        // Leaving before the report keeps the final 1 from being sent twice. Loads at 1, 0.5 and 0
        // report 0.5.
        if (allDone) break;
        OnProgressChanged.Invoke(progressSum / 3.0f);
        co_await _scheduler->NextFrame();
    }
    OnProgressChanged.Invoke(1.0f);
    co_await _scheduler->Frames(5);
    _gameFlow->Fsm().ChangeState(GameStateType::MainMenu);
    // The objects go inactive after the state change, so they stay up while the main menu is
    // entered.
    for (auto& object : _objectsToDisable)
        if (object) object->SetActive(false);
}

}  // namespace game
