/*
 * Ties the search screen to the game's state machine. Entering SearchPlayer starts two independent
 * things, the opponent routine and the panel's timed fill; the fill's completion callback changes
 * the state to Gameplay, and leaving SearchPlayer hides the panel. Construct must run before
 * OnEnable, which dereferences the game flow to attach both hooks.
 */
#include "game/Matchmaking/MatchmakingInitializer.h"

#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/Matchmaking/MatchmakingAIGenerator.h"
#include "game/Matchmaking/MatchmakingUIManager.h"

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/tasks/Task.h"

#include <fmt/format.h>

namespace game {

MatchmakingInitializer::MatchmakingInitializer(engine::Handle<MatchmakingAIGenerator> matchmakingAIGenerator,
                                               engine::Handle<MatchmakingUIManager> matchmakingUIManager)
    : _matchmakingAIGenerator(matchmakingAIGenerator), _matchmakingUIManager(matchmakingUIManager) {}

void MatchmakingInitializer::Construct(RankSystem& rankSystem, GameFlow& gameFlow) {
    _rankSystem = &rankSystem;
    _gameFlow = &gameFlow;
}

void MatchmakingInitializer::OnEnable() {
    _onSearchEnter = StateHooks::OnEnter(*_gameFlow, GameStateType::SearchPlayer,
                                         StateCallback::Bind<&MatchmakingInitializer::OnMatchmakingEnter>(*this));
    _onSearchExit = StateHooks::OnExit(*_gameFlow, GameStateType::SearchPlayer,
                                       StateCallback::Bind<&MatchmakingInitializer::OnMatchmakingExit>(*this));
}

void MatchmakingInitializer::OnDisable() {
    _onSearchEnter.Reset();
    _onSearchExit.Reset();
}

void MatchmakingInitializer::Update() {
    const engine::Input* input = GetWorld().GetSystem<engine::Input>();
    if (input && input->GetKeyDown(engine::Key::Space)) {
        engine::Log::Info(fmt::format("Current State: {0}", ToString(_gameFlow->Fsm().CurrentState())));
    }
}

void MatchmakingInitializer::OnMatchmakingEnter() {
    MatchmakingAIGenerator* generator = _matchmakingAIGenerator.Get();
    MatchmakingUIManager* uiManager = _matchmakingUIManager.Get();
    // Checked before anything starts, because the generator takes the panel manager by reference
    // and the fill that ends the search runs through it.
    if (!uiManager) {
        engine::Log::Error("The search screen has no panel manager");
        return;
    }
    if (generator) {
        // The routine is started on the generator, so its lifetime follows that component and not
        // this one.
        generator->StartRoutine(generator->Initialize(*uiManager, *_rankSystem), "MatchmakingAIGenerator.Initialize");
    } else {
        engine::Log::Error("The search screen has no opponent generator");
    }
    // The callback is stored outside this component until the fill ends, so it holds a handle and
    // does nothing if the initializer is gone by then.
    uiManager->OnMatchmakingEnter([self = engine::Handle<MatchmakingInitializer>(this)] {
        if (MatchmakingInitializer* initializer = self.Get()) initializer->OnSearchComplete();
    });
}

void MatchmakingInitializer::OnMatchmakingExit() {
    if (MatchmakingUIManager* uiManager = _matchmakingUIManager.Get()) uiManager->OnMatchmakingExit();
}

// This change also leaves SearchPlayer, which brings OnMatchmakingExit while the filler is still
// inside its completion callback.
void MatchmakingInitializer::OnSearchComplete() { _gameFlow->Fsm().ChangeState(GameStateType::Gameplay); }

}  // namespace game
