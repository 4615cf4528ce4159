#include "game/UI/GameStateUI.h"

#include "game/FSM/GameFlow.h"

#include "engine/scene/GameObject.h"

namespace game {

void GameStateUI::Construct(GameFlow& gameFlow) {
    _gameFlow = &gameFlow;
    _stateHooks.OnEnter(gameFlow, state, StateCallback::Bind<&GameStateUI::OnEnterState>(*this));
    _stateHooks.OnExit(gameFlow, state, StateCallback::Bind<&GameStateUI::OnExitState>(*this));
    Hide();
}

void GameStateUI::OnEnterState() { Show(); }

void GameStateUI::OnExitState() { Hide(); }

void GameStateUI::OnDestroy() { _stateHooks.DetachAll(); }

void GameStateUI::Show() { GetGameObject().SetActive(true); }

void GameStateUI::Hide() { GetGameObject().SetActive(false); }

}  // namespace game
