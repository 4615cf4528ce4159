/*
 * Ties an object's active flag to one state of the game flow, through two hooks taken when the
 * flow is injected.
 */
#include "game/UI/GameStateUI.h"

#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"

#include "engine/scene/GameObject.h"

namespace game {

void GameStateUI::Construct(GameFlow& gameFlow) {
    _gameFlow = &gameFlow;
    // The bound members are virtual, so the hooks reach a derived panel's overrides.
    _onEnter = StateHooks::OnEnter(gameFlow, state, StateCallback::Bind<&GameStateUI::OnEnterState>(*this));
    _onExit = StateHooks::OnExit(gameFlow, state, StateCallback::Bind<&GameStateUI::OnExitState>(*this));
    // Calls Hide and not OnExitState, so a derived panel's exit delay plays no part here.
    Hide();
}

void GameStateUI::OnEnterState() { Show(); }

void GameStateUI::OnExitState() { Hide(); }

void GameStateUI::Show() { GetGameObject().SetActive(true); }

void GameStateUI::Hide() { GetGameObject().SetActive(false); }

}  // namespace game
