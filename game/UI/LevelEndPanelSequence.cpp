/*
 * Splits a level end in two: the event handler records the result and hides the old panels, and a
 * later call shows the new ones. _pending links the halves: the event sets it and ShowPanels
 * clears it, so a recorded level end is shown no more than once, either from Update or, if the
 * state is left first, from the exit hook.
 */
#include "game/UI/LevelEndPanelSequence.h"

#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/LeagueSystem/RankSystem.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/UI/BonusEndUIManager.h"

#include "engine/scene/GameObject.h"

namespace game {

void LevelEndPanelSequence::Construct(GameFlow& gameFlow, IEventAggregator& eventAggregator,
                                      IQueryService& queryService, RankSystem& rankSystem) {
    _gameFlow = &gameFlow;
    _eventAggregator = &eventAggregator;
    _queryService = &queryService;
    _rankSystem = &rankSystem;
}

// Needs the game flow, so Construct has to run before creation.
void LevelEndPanelSequence::OnCreate() {
    _levelEndExit = StateHooks::OnExit(*_gameFlow, GameStateType::LevelEnd,
                                       StateCallback::Bind<&LevelEndPanelSequence::OnLevelEndExit>(*this));
}

void LevelEndPanelSequence::OnEnable() {
    _levelEndInit = _eventAggregator->Subscribe<LevelEndInitEvent, &LevelEndPanelSequence::OnLevelEndInit>(*this);
}

void LevelEndPanelSequence::OnDisable() { _levelEndInit.Reset(); }

void LevelEndPanelSequence::OnLevelEndInit(const LevelEndInitArgs& args) {
    // Asked now: the world rule changes the status after every other handler of this event.
    _isBonusBoard = _queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard;
    // Taken from the event's own arguments, not from the level-end state.
    _isWin = args.LevelEndStatus == LevelEndStatus::Win;
    _pending = true;
    // Clears what an earlier level end left on screen until ShowPanels runs.
    SetPanelsActive(false, false);
    if (BonusEndUIManager* bonusEnd = _parts.bonusEnd.Get()) bonusEnd->HideBonusEndUI();
}

void LevelEndPanelSequence::Update() {
    if (_pending) ShowPanels();
}

void LevelEndPanelSequence::ShowPanels() {
    // With the flag down, neither the next update nor the exit hook enters the same result again.
    _pending = false;
    if (_isBonusBoard) {
        if (BonusEndUIManager* bonusEnd = _parts.bonusEnd.Get()) bonusEnd->ShowBonusEndUI();
        // A bonus board stops here, so it enters no result into the league.
        return;
    }
    // The place panel is shown after a win as well as after a loss.
    SetPanelsActive(true, true);
    _rankSystem->UpdatePlayerRankin(_isWin);
    _rankSystem->UpdateRankingUIWithAnimation();
}

void LevelEndPanelSequence::OnLevelEndExit() {
    // A level end left within its own frame still counts its result first.
    if (_pending) ShowPanels();
    // Also runs after a bonus board, where no result was entered.
    _rankSystem->CheckForLeagueUpgrade();
}

void LevelEndPanelSequence::SetPanelsActive(bool place, bool ranking) {
    if (engine::GameObject* panel = _parts.placePanel.Get()) panel->SetActive(place);
    if (engine::GameObject* panel = _parts.rankingPanel.Get()) panel->SetActive(ranking);
}

}  // namespace game
