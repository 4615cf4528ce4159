/*
 * Adds a result text to the base panel's showing, read afresh from the level-end state at each
 * entry.
 */
#include "game/UI/EndGameGameStateUI.h"

#include "game/FSM/GameFlow.h"
#include "game/FSM/States/GameStates/LevelEndState.h"

#include "engine/ui/Text.h"

namespace game {

void EndGameGameStateUI::OnEnterState() {
    // Comes before the early returns, so the panel appears even without a label or a state.
    GameStateUI::OnEnterState();
    engine::Text* text = _resultText.Get();
    if (!text) return;
    const auto* levelEnd = GetGameFlow()->Fsm().GetState<LevelEndState>(GameStateType::LevelEnd);
    if (!levelEnd) return;
    text->SetText(std::string(levelEnd->Status == LevelEndStatus::Win ? WIN_TEXT : LOSE_TEXT));
}

}  // namespace game
