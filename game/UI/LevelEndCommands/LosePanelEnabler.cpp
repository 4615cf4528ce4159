/*
 * Decides from the level-end state whether the step waits or passes straight through. Both ways
 * out of the step, completion and reset, turn the panel off before the base class acts.
 */
#include "game/UI/LevelEndCommands/LosePanelEnabler.h"

#include "game/FSM/GameFlow.h"
#include "game/FSM/States/GameStates/LevelEndState.h"

#include "engine/scene/GameObject.h"

namespace game {

void LosePanelEnabler::Execute() {
    const auto* levelEnd = _gameFlow->Fsm().GetState<LevelEndState>(GameStateType::LevelEnd);
    if (levelEnd && levelEnd->Status == LevelEndStatus::Lose) {
        SetPanelActive(true);
        return;
    }
    // Reached after a win and also when no level-end state is found, so neither holds the step
    // open.
    CompleteCommand();
}

void LosePanelEnabler::ResetCommand() {
    SetPanelActive(false);
    CommandStep::ResetCommand();
}

void LosePanelEnabler::CompleteCommand() {
    SetPanelActive(false);
    CommandStep::CompleteCommand();
}

void LosePanelEnabler::SetPanelActive(bool active) {
    if (engine::GameObject* panel = _losePanel.Get()) panel->SetActive(active);
}

}  // namespace game
