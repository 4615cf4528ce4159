/*
 * Checks the state machine that GameFlow sets up: which states it holds, that it does not start in
 * the main menu, and what callbacks on entering LevelEnd can see and change.
 */
#include "game/FSM/GameFlow.h"

#include "game/FSM/States/GameStates/GamePlayState.h"
#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/FSM/States/GameStates/MainMenuState.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(GameFlow, HoldsTheFourGameStatesAndEntersNone) {
    GameFlow flow;
    StateMachine<GameStateType>& fsm = flow.Fsm();
    EXPECT_NE(fsm.GetState<MainMenuState>(GameStateType::MainMenu), nullptr);
    EXPECT_NE(fsm.GetState(GameStateType::SearchPlayer), nullptr);
    EXPECT_NE(fsm.GetState<GamePlayState>(GameStateType::Gameplay), nullptr);
    EXPECT_NE(fsm.GetState<LevelEndState>(GameStateType::LevelEnd), nullptr);
    // These enum values have no state object here, so asking for a state by its enum value is not
    // enough to know that it exists.
    EXPECT_FALSE(fsm.HasState(GameStateType::BonusGameStart));
    EXPECT_FALSE(fsm.HasState(GameStateType::BonusLevelEnd));
    EXPECT_FALSE(fsm.IsInState(GameStateType::MainMenu));
}

// The referee's order: it writes the result, requests LevelEnd, and every LevelEnd entry
// callback already sees the result and may write the board index.
TEST(GameFlow, LevelEndEntryCallbacksSeeTheWrittenResult) {
    GameFlow flow;
    StateMachine<GameStateType>& fsm = flow.Fsm();
    LevelEndState& levelEnd = *fsm.GetState<LevelEndState>(GameStateType::LevelEnd);
    // The starting values differ from the expected ones, so a callback that never ran would fail
    // the checks.
    LevelEndStatus seen = LevelEndStatus::Win;
    GameStateType seenState = GameStateType::MainMenu;
    auto boardManager = [&] {
        seen = levelEnd.Status;
        seenState = fsm.CurrentState();
        levelEnd.LevelIndex = 6;
    };
    levelEnd.OnEnter.Add(StateCallback::Bind(boardManager));

    fsm.ChangeState(GameStateType::Gameplay);
    // The callbacks run inside ChangeState, so a status written after it would come too late for
    // them.
    levelEnd.Status = LevelEndStatus::Lose;
    fsm.ChangeState(GameStateType::LevelEnd);

    EXPECT_EQ(seen, LevelEndStatus::Lose);
    EXPECT_EQ(seenState, GameStateType::LevelEnd);
    // The index written by the callback is still there once the change is complete, so entering
    // the state does not reset it afterwards.
    EXPECT_EQ(levelEnd.LevelIndex, 6);
}

}  // namespace
}  // namespace game
