/*
 * On a click, asks the game flow's state machine for the main menu.
 */
#include "game/UI/ContinueButton.h"

#include "game/FSM/GameFlow.h"

namespace game {

void ContinueButton::OnClick() { _gameFlow->Fsm().ChangeState(GameStateType::MainMenu); }

}  // namespace game
