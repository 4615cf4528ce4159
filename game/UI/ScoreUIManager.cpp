/*
 * Turns match events and the entry into Gameplay into changes on the score rows. OnEnable fills
 * one list of subscriptions and OnDisable empties it, so the handlers run only in between. The
 * initialisation handlers write each competitor's entity name into a row, and later scores and
 * tie-breaks find their row by that name alone; a score that arrives before its competitor was
 * assigned therefore lights nothing. Construct has to run before OnEnable, which dereferences the
 * game flow. Rows and panels are reached through handles tested at each use, so a missing one is
 * skipped.
 */
#include "game/UI/ScoreUIManager.h"

#include "game/AI/AI.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/Player/Player.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/UI/ScoreUIHorizontalGrid.h"
#include "game/UI/ScoreUIVerticalGrid.h"

#include "engine/scene/GameObject.h"

#include <numeric>

namespace game {
namespace {

constexpr size_t FIRST_OPPONENT_ROW = 0;
constexpr size_t OTHER_OPPONENTS_ROW = 2;

// The row takes the competitor; the competitor takes the row's colour.
void Assign(ScoreUIHorizontalGrid* row, Competitor& competitor) {
    if (!row) return;
    row->SetEntityName(competitor.EntityName());
    row->SetCompetitorName(competitor.CompetitorName);
    competitor.color = row->gridColor;
}

}  // namespace

ScoreUIManager::ScoreUIManager(engine::Handle<engine::GameObject> singlePlayerScoreUI,
                               engine::Handle<engine::GameObject> multiplePlayerScoreUI,
                               engine::Handle<ScoreUIVerticalGrid> scoreUIVerticalGrid,
                               engine::Handle<ScoreUIHorizontalGrid> singlePlayerScoreUIHorizontalGrid)
    : _singlePlayerScoreUI(singlePlayerScoreUI),
      _multiplePlayerScoreUI(multiplePlayerScoreUI),
      _scoreUIVerticalGrid(scoreUIVerticalGrid),
      _singlePlayerScoreUIHorizontalGrid(singlePlayerScoreUIHorizontalGrid) {}

void ScoreUIManager::Construct(IEventAggregator* eventAggregator, IQueryService& queryService, GameFlow& gameFlow) {
    _eventAggregator = eventAggregator;
    _queryService = &queryService;
    _gameFlow = &gameFlow;
}

// The four event subscriptions depend on the event bus, but the Gameplay hook does not: without a
// bus the rows are still cleared and the right board is still shown.
void ScoreUIManager::OnEnable() {
    if (_eventAggregator) {
        _whileEnabled.push_back(
            _eventAggregator->Subscribe<PlayerInitializationCompleteEvent, &ScoreUIManager::OnPlayerInitialized>(
                *this));
        _whileEnabled.push_back(_eventAggregator->Subscribe<AnySourceScoredEvent, &ScoreUIManager::OnScore>(*this));
        _whileEnabled.push_back(
            _eventAggregator->Subscribe<AIInitializationCompleteEvent, &ScoreUIManager::OnAIInitialized>(*this));
        _whileEnabled.push_back(
            _eventAggregator->Subscribe<TieBreakStartEvent, &ScoreUIManager::OnTieBreakStart>(*this));
    }
    _whileEnabled.push_back(StateHooks::OnEnter(*_gameFlow, GameStateType::Gameplay,
                                                StateCallback::Bind<&ScoreUIManager::OnGameplayEnter>(*this)));
}

void ScoreUIManager::OnDisable() { _whileEnabled.clear(); }

// Only the three-row board gives the player a colour. The single row takes the names alone, so
// without a board row the player's colour stays as it was.
void ScoreUIManager::OnPlayerInitialized(const PlayerPayload& payload) {
    if (!payload.player) return;
    ScoreUIVerticalGrid* board = _scoreUIVerticalGrid.Get();
    Assign(board ? board->Row(ScoreUIVerticalGrid::PLAYER_ROW) : nullptr, *payload.player);
    if (ScoreUIHorizontalGrid* single = _singlePlayerScoreUIHorizontalGrid.Get()) {
        single->SetEntityName(payload.player->EntityName());
        single->SetCompetitorName(payload.player->CompetitorName);
    }
}

void ScoreUIManager::OnAIInitialized(const AIInitializationCompleteArgs& args) {
    ScoreUIVerticalGrid* board = _scoreUIVerticalGrid.Get();
    if (!board) return;
    // The player's row 1 is skipped: AI 0 goes to row 0 and AI 1 to row 2. A null entry still uses
    // up its index, so a null at 0 leaves row 0 unassigned and AI 1 stays in row 2.
    for (size_t i = 0; i < args.ais.size(); ++i)
        if (AI* ai = args.ais[i]) Assign(board->Row(i == 0 ? FIRST_OPPONENT_ROW : OTHER_OPPONENTS_ROW), *ai);
}

void ScoreUIManager::OnScore(const ScoreArgs& args) {
    if (!args.Source) return;
    const std::vector<int32_t> scores = args.Source->GetScores();
    const auto count = static_cast<int32_t>(scores.size());
    // The total is summed afresh from the whole list, not added to the last one: scores of 7, 10
    // and 3 give a count of 3 and a total of 20.
    const int32_t total = std::accumulate(scores.begin(), scores.end(), 0);
    if (ScoreUIVerticalGrid* board = _scoreUIVerticalGrid.Get())
        board->OnScore(args.Source->EntityName(), count, total);
    // A score source need not be a Competitor; the cast then yields null and only the three-row
    // board is updated.
    const auto* competitor = dynamic_cast<const Competitor*>(args.Source);
    if (!competitor || !competitor->IsPlayer()) return;
    if (ScoreUIHorizontalGrid* single = _singlePlayerScoreUIHorizontalGrid.Get()) single->OnScore(count, total);
}

void ScoreUIManager::OnTieBreakStart(const TieBreakStartArgs& args) {
    if (ScoreUIVerticalGrid* board = _scoreUIVerticalGrid.Get()) board->AddBonusScoreGrid(args.Competitors);
}

void ScoreUIManager::OnGameplayEnter() {
    const bool isBonusBoard = _queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard;
    // Both layouts are cleared, the one about to be hidden included, so neither shows an earlier
    // match's cells when it comes back.
    if (ScoreUIVerticalGrid* board = _scoreUIVerticalGrid.Get()) board->Reset();
    if (ScoreUIHorizontalGrid* single = _singlePlayerScoreUIHorizontalGrid.Get()) single->Reset();
    if (engine::GameObject* single = _singlePlayerScoreUI.Get()) single->SetActive(isBonusBoard);
    if (engine::GameObject* multiple = _multiplePlayerScoreUI.Get()) multiple->SetActive(!isBonusBoard);
}

}  // namespace game
