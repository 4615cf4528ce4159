/*
 * Gives the machine one state object for each of four keys and hands over ownership. None becomes
 * current here, so the first ChangeState runs no exit callbacks.
 */
#include "game/FSM/GameFlow.h"

#include "game/FSM/States/GameStates/GamePlayState.h"
#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/FSM/States/GameStates/MainMenuState.h"

namespace game {

GameFlow::GameFlow() {
    _fsm.AddState(GameStateType::Gameplay, std::make_unique<GamePlayState>());
    _fsm.AddState(GameStateType::MainMenu, std::make_unique<MainMenuState>());
    _fsm.AddState(GameStateType::SearchPlayer, std::make_unique<State>());
    _fsm.AddState(GameStateType::LevelEnd, std::make_unique<LevelEndState>());
}

}  // namespace game
