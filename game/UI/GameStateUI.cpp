#include "game/UI/GameStateUI.h"

#include "game/FSM/GameFlow.h"

#include "engine/scene/GameObject.h"

namespace game {

void GameStateUI::Construct(GameFlow& gameFlow) {
    _gameFlow = &gameFlow;
    _hookedState = gameFlow.Fsm().GetState(state);
    if (_hookedState) {
        _hookedState->OnEnter.Add(StateCallback::Bind<&GameStateUI::OnEnterState>(*this));
        _hookedState->OnExit.Add(StateCallback::Bind<&GameStateUI::OnExitState>(*this));
    }
    Hide();
}

void GameStateUI::OnEnterState() { Show(); }

void GameStateUI::OnExitState() { Hide(); }

void GameStateUI::OnDestroy() {
    if (!_hookedState) return;
    _hookedState->OnEnter.Remove(StateCallback::Bind<&GameStateUI::OnEnterState>(*this));
    _hookedState->OnExit.Remove(StateCallback::Bind<&GameStateUI::OnExitState>(*this));
    _hookedState = nullptr;
}

void GameStateUI::Show() { GetGameObject().SetActive(true); }

void GameStateUI::Hide() { GetGameObject().SetActive(false); }

}  // namespace game
