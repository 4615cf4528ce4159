#pragma once

#include "game/FSM/GameStateType.h"
#include "game/FSM/StateMachine.h"

namespace game {

// Owns the game's one state machine with its four states: MainMenu (MainMenuState), SearchPlayer
// (a plain State), Gameplay (GamePlayState) and LevelEnd (LevelEndState). Creating it enters no
// state. Components request changes, hang callbacks and read the current state through Fsm():
//   flow.Fsm().GetState(GameStateType::Gameplay)->OnEnter.Add(...);
//   flow.Fsm().GetState<LevelEndState>(GameStateType::LevelEnd)->Status = LevelEndStatus::Win;
class GameFlow {
public:
    GameFlow();

    StateMachine<GameStateType>& Fsm() { return _fsm; }
    const StateMachine<GameStateType>& Fsm() const { return _fsm; }

private:
    StateMachine<GameStateType> _fsm;
};

}  // namespace game
