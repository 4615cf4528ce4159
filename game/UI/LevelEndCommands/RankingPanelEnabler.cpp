/*
 * Joins two separate jobs: a step that draws and shows the ranking panel, and a hook on the level
 * end's exit that has the rank system check for a promotion. The hook works whether or not the
 * step has run.
 */
#include "game/UI/LevelEndCommands/RankingPanelEnabler.h"

#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/LeagueSystem/RankSystem.h"

#include "engine/scene/GameObject.h"

namespace game {

void RankingPanelEnabler::Construct(RankSystem& rankSystem, GameFlow& gameFlow) {
    _rankSystem = &rankSystem;
    _gameFlow = &gameFlow;
}

// Uses the game flow, so Construct has to come before it.
void RankingPanelEnabler::Start() {
    _levelEndExit = StateHooks::OnExit(*_gameFlow, GameStateType::LevelEnd,
                                       StateCallback::Bind<&RankingPanelEnabler::OnLevelEndExit>(*this));
}

void RankingPanelEnabler::Execute() {
    // Redrawn first, so the panel goes active with its standing already up to date.
    _rankSystem->UpdateRankingUIWithoutAnimation();
    SetPanelActive(true);
}

void RankingPanelEnabler::ResetCommand() {
    SetPanelActive(false);
    CommandStep::ResetCommand();
}

void RankingPanelEnabler::OnLevelEndExit() { _rankSystem->CheckForLeagueUpgrade(); }

void RankingPanelEnabler::SetPanelActive(bool active) {
    if (engine::GameObject* panel = _rankingPanel.Get()) panel->SetActive(active);
}

}  // namespace game
