/*
 * Hands the match result to the rank system, has it redraw, and lets the base timer complete the
 * step.
 */
#include "game/UI/LevelEndCommands/RankingPanelAnimationTrigger.h"

#include "game/FSM/GameFlow.h"
#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/LeagueSystem/RankSystem.h"

namespace game {

void RankingPanelAnimationTrigger::Construct(RankSystem& rankSystem, GameFlow& gameFlow) {
    _rankSystem = &rankSystem;
    _gameFlow = &gameFlow;
}

void RankingPanelAnimationTrigger::Execute() {
    const auto* levelEnd = _gameFlow->Fsm().GetState<LevelEndState>(GameStateType::LevelEnd);
    // Any status but Win, or no level-end state at all, is entered as a loss.
    _rankSystem->UpdatePlayerRankin(levelEnd && levelEnd->Status == LevelEndStatus::Win);
    _rankSystem->UpdateRankingUIWithAnimation();
    StartWaiting();
}

void RankingPanelAnimationTrigger::ResetCommand() {
    // A wait cut short by the reset must not complete the step afterwards.
    StopWaiting();
    CommandStep::ResetCommand();
}

}  // namespace game
