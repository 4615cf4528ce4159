/*
 * Drives the start of the in-game scene and ties the opponents' lifetime to the game states. The
 * state hooks are set while the component is enabled, and Start then makes the first state change,
 * so entering MainMenu already runs through the hook set here. Gameplay entry creates opponents
 * and MainMenu entry removes them.
 */
#include "game/Managers/GameManager.h"

#include "game/AI/AIInitializer.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/IngameUtils/PlayerInitializer.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {

GameManager::GameManager(engine::Handle<PlayerInitializer> playerInitializer,
                         engine::Handle<AIInitializer> aiInitializer)
    : playerInitializer(playerInitializer), aiInitializer(aiInitializer) {}

void GameManager::Construct(GameFlow& gameFlow, IQueryService& queryService) {
    _gameFlow = &gameFlow;
    _queryService = &queryService;
}

// The callbacks are bound to this object, so OnDisable has to release both subscriptions before it
// goes away.
void GameManager::OnEnable() {
    _onGameplayEnter = StateHooks::OnEnter(*_gameFlow, GameStateType::Gameplay,
                                           StateCallback::Bind<&GameManager::OnGameplayEnter>(*this));
    _onMainMenuEnter = StateHooks::OnEnter(*_gameFlow, GameStateType::MainMenu,
                                           StateCallback::Bind<&GameManager::OnMainMenuEnter>(*this));
}

void GameManager::OnDisable() {
    _onGameplayEnter.Reset();
    _onMainMenuEnter.Reset();
}

void GameManager::Start() {
    GetWorld().GetTime().SetTargetFrameRate(TARGET_FRAME_RATE);
    // A missing initializer is logged but does not stop the start; MainMenu is entered all the
    // same.
    if (PlayerInitializer* player = playerInitializer.Get()) {
        player->Initialize();
    } else {
        engine::Log::Error("GameManager has no player initializer");
    }
    _gameFlow->Fsm().ChangeState(GameStateType::MainMenu);
}

void GameManager::OnGameplayEnter() {
    // Asked at each entry, because the answer can differ from one board to the next.
    if (_queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard) return;
    if (AIInitializer* ai = aiInitializer.Get()) ai->Initialize();
}

void GameManager::OnMainMenuEnter() {
    // Also runs on the first entry, before this class has initialized any opponents.
    if (AIInitializer* ai = aiInitializer.Get()) ai->DestroyAI();
}

}  // namespace game
