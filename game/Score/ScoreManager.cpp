/*
 * Keeps each competitor's results and decides after each accepted one how the match goes on.
 * AddScore records and announces the result, then CheckEnd either waits, opens a tie-break or ends
 * the match. Both phases share one score map, so tie-break throws add to the normal totals.
 * Entering Gameplay clears this state, and a decided match refuses results until then.
 */
#include "game/Score/ScoreManager.h"

#include "game/Ball/Ball.h"
#include "game/Competitor/Competitor.h"
#include "game/Event/IEventAggregator.h"
#include "game/Event/InGame/MatchEvents.h"
#include "game/FSM/GameFlow.h"
#include "game/FSM/StateHooks.h"
#include "game/FSM/States/GameStates/LevelEndState.h"
#include "game/Query/IQueryService.h"
#include "game/Query/InGame/BoardQueries.h"
#include "game/Query/InGame/ScoreQueries.h"

#include "engine/platform/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace game {

ScoreManager::ScoreManager() = default;
ScoreManager::~ScoreManager() = default;

void ScoreManager::Construct(GameFlow& gameFlow, IEventAggregator* eventAggregator, IQueryService& queryService) {
    _gameFlow = &gameFlow;
    _eventAggregator = eventAggregator;
    _queryService = &queryService;
}

// Both injected services are used unchecked, so Construct must come first.
void ScoreManager::OnEnable() {
    _queryService->RegisterHandler<&ScoreManager::HandleGetTotalScore>(*this);
    _queryService->RegisterHandler<&ScoreManager::HandleGetPlayerScore>(*this);
    _onGameplayEnter = StateHooks::OnEnter(*_gameFlow, GameStateType::Gameplay,
                                           StateCallback::Bind<&ScoreManager::ResetIt>(*this));
}

// Mirrors OnEnable. The recorded results stay, but a Gameplay entry while disabled does not reset
// them.
void ScoreManager::OnDisable() {
    _queryService->UnregisterHandler<&ScoreManager::HandleGetTotalScore>(*this);
    _queryService->UnregisterHandler<&ScoreManager::HandleGetPlayerScore>(*this);
    _onGameplayEnter.Reset();
}

GetTotalScoreResponse ScoreManager::HandleGetTotalScore(const GetTotalScoreRequest& request) {
    return GetTotalScoreResponse{.TotalScore = request.Source ? GetTotalScore(*request.Source) : 0};
}

GetTotalScoreResponse ScoreManager::HandleGetPlayerScore(const GetPlayerScoreRequest&) {
    Competitor* player = _player.Get();
    return GetTotalScoreResponse{.TotalScore = player ? GetTotalScore(*player) : 0};
}

std::vector<int32_t> ScoreManager::GetScores(const IScoreSource& source) const {
    // A lookup must not use operator[], which would add an empty list under the name;
    // CheckNormalEnd counts the entries and would see a competitor who never threw.
    auto found = scores.find(source.EntityName());
    return found == scores.end() ? std::vector<int32_t>{} : found->second;
}

int32_t ScoreManager::GetTotalScore(const IScoreSource& source) const {
    auto found = scores.find(source.EntityName());
    if (found == scores.end()) return 0;
    return std::accumulate(found->second.begin(), found->second.end(), int32_t{0});
}

size_t ScoreManager::CountOf(const IScoreSource& source) const {
    auto found = scores.find(source.EntityName());
    return found == scores.end() ? 0 : found->second.size();
}

void ScoreManager::ResetIt() {
    // Published before the clearing, so a handler that runs inside Publish still reads the
    // previous match's results.
    if (_eventAggregator) _eventAggregator->Publish<LevelStartEvent>({});
    isTieBreak = false;
    tieBreakRound = 0;
    tieBreakCompetitors.clear();
    scores.clear();
    _ais.clear();
    _isDecided = false;
}

bool ScoreManager::AcceptsResults(const IScoreSource& source, int32_t points) const {
    // A late result would otherwise reopen a decided match: a second level end pays twice.
    const char* reason = nullptr;
    // Tested first because a decided match has usually left Gameplay too, and the warning should
    // name the decision.
    if (_isDecided) {
        reason = "the match is already decided";
    } else if (!_gameFlow->Fsm().IsInState(GameStateType::Gameplay)) {
        reason = "the game is not in Gameplay";
    }
    if (!reason) return true;
    engine::Log::Warning(fmt::format("Result {0} of {1} ignored: {2}", points, source.EntityName(), reason));
    return false;
}

// A source that is not a Competitor still has its results recorded, but it is neither the player
// nor an opponent when the winner is sought. Opponents are added once each, and their order
// settles equal totals between them.
void ScoreManager::RememberCompetitor(IScoreSource& source) {
    auto* competitor = dynamic_cast<Competitor*>(&source);
    if (!competitor) return;
    engine::Handle<Competitor> handle(competitor);
    if (competitor->IsPlayer()) {
        _player = handle;
    } else if (std::find(_ais.begin(), _ais.end(), handle) == _ais.end()) {
        _ais.push_back(handle);
    }
}

// Opponents whose handle no longer yields an object are left out, though their results remain in
// the map.
std::vector<Competitor*> ScoreManager::AIs() const {
    std::vector<Competitor*> ais;
    for (const auto& ai : _ais)
        if (Competitor* alive = ai.Get()) ais.push_back(alive);
    return ais;
}

// The order matters: a refused result leaves no trace, the result is stored before the event so
// handlers can read the new total, and the end check comes last so the score is announced before a
// tie-break or level end.
void ScoreManager::AddScore(IScoreSource& source, int32_t points, bool hasStrikeEffect) {
    if (!AcceptsResults(source, points)) return;
    RememberCompetitor(source);
    scores[source.EntityName()].push_back(points);
    if (_eventAggregator) {
        _eventAggregator->Publish<AnySourceScoredEvent>(ScoreArgs{
            .Source = &source, .Ball = source.CurrentBall(), .Score = points, .HasStrikeEffect = hasStrikeEffect});
    }
    CheckEnd();
}

bool ScoreManager::IsBonusBoard() {
    return _queryService->Query<BonusBoardStatusResponse>(BonusBoardStatusRequest{}).IsBonusBoard;
}

// IsEnd is more than a question: during a tie-break it may start the next round or close the
// tie-break, so call it once per result. Totals of 40, 40 and 31 after five throws each start a
// tie-break between two. If all totals are negative there are no top scorers, and the match ends
// at once.
void ScoreManager::CheckEnd() {
    if (!IsEnd()) return;
    std::vector<IScoreSource*> topScorers = _scoreComparer.GetTopScorers(_player.Get(), AIs());
    if (topScorers.size() >= 2) {
        StartTieBreak(std::move(topScorers));
        return;
    }
    EndMatch();
}

bool ScoreManager::IsEnd() { return isTieBreak ? CheckTieBreakEnd() : CheckNormalEnd(); }

bool ScoreManager::CheckNormalEnd() {
    // On a bonus board the player's five results are enough; opponents are not waited for.
    if (IsBonusBoard()) {
        const Competitor* player = _player.Get();
        return player && CountOf(*player) >= THROWS_PER_MATCH;
    }
    constexpr size_t COMPETITORS_PER_MATCH = 3;
    // The count is needed because all_of looks just at those who have thrown: one competitor with
    // five results would otherwise end the match before the other two begin.
    return scores.size() >= COMPETITORS_PER_MATCH && std::all_of(scores.begin(), scores.end(), [](const auto& entry) {
               return entry.second.size() >= THROWS_PER_MATCH;
           });
}

bool ScoreManager::CheckTieBreakEnd() {
    if (!AreAllScoresSubmittedForRound()) return false;
    std::vector<IScoreSource*> leaders = DetermineCurrentLeaders();
    // The list cannot be empty here, as a round begins with at least two competitors and the lower
    // bound admits every total.
    if (leaders.size() == 1) {
        HandleWinner(*leaders.front());
        return true;
    }
    ContinueTieBreak(std::move(leaders));
    return false;
}

bool ScoreManager::AreAllScoresSubmittedForRound() const {
    // Results are counted from the start of the match: round 1 needs 6 per competitor, round 2
    // needs 7.
    const size_t needed = THROWS_PER_MATCH + static_cast<size_t>(tieBreakRound);
    return std::all_of(tieBreakCompetitors.begin(), tieBreakCompetitors.end(),
                       [&](const IScoreSource* competitor) { return CountOf(*competitor) >= needed; });
}

std::vector<IScoreSource*> ScoreManager::DetermineCurrentLeaders() const {
    // The lowest possible bound lets negative totals lead, unlike the top-scorer search, so a
    // round always yields a leader.
    return _scoreComparer.GetLeaders(tieBreakCompetitors, std::numeric_limits<int32_t>::min());
}

void ScoreManager::HandleWinner(IScoreSource& leader) {
    engine::Log::Info("Tiebreak complete - winner determined");
    tieBreakCompetitors.assign(1, &leader);
    // Clearing the flag here lets CheckEnd go on to compare all competitors again and end the
    // match.
    isTieBreak = false;
}

// Those who fell behind drop out and are no longer waited for. If three tied competitors score 8,
// 8 and 3, two go on to the next round.
void ScoreManager::ContinueTieBreak(std::vector<IScoreSource*> leaders) {
    engine::Log::Info(fmt::format("Tiebreak continues with {0} competitors", leaders.size()));
    tieBreakCompetitors = std::move(leaders);
    tieBreakRound += 1;
    if (_eventAggregator)
        _eventAggregator->Publish<TieBreakStartEvent>({.Competitors = tieBreakCompetitors, .Round = tieBreakRound});
}

void ScoreManager::StartTieBreak(std::vector<IScoreSource*> topScorers) {
    // The list, flag and round are set before the event, so a handler that queries the referee
    // sees the new round.
    tieBreakCompetitors = std::move(topScorers);
    isTieBreak = true;
    tieBreakRound += 1;
    if (_eventAggregator)
        _eventAggregator->Publish<TieBreakStartEvent>({.Competitors = tieBreakCompetitors, .Round = tieBreakRound});
}

void ScoreManager::EndMatch() {
    // Set before the state change, so a result added by a LevelEnd callback is refused instead of
    // ending the match again.
    _isDecided = true;
    Competitor* player = _player.Get();
    const Competitor* winner = _scoreComparer.DetermineWinner(player, AIs());
    // The null test matters when no competitor is left: winner and player would both be null and
    // compare equal. A tie reaching this point has negative totals, and the player wins it if it
    // shares the lead.
    const LevelEndStatus status = winner && winner == player ? LevelEndStatus::Win : LevelEndStatus::Lose;

    int32_t levelIndex = 0;
    auto* levelEnd = _gameFlow->Fsm().GetState<LevelEndState>(GameStateType::LevelEnd);
    // The status must be written before the change so that enter callbacks can read it, while
    // LevelIndex can be read just afterwards.
    if (levelEnd) levelEnd->Status = status;
    // Every LevelEnd enter callback runs in here, the board manager's writing LevelIndex.
    _gameFlow->Fsm().ChangeState(GameStateType::LevelEnd);
    if (levelEnd) levelIndex = levelEnd->LevelIndex;
    // Comes last so that the event carries the index from the callbacks; without a LevelEnd state
    // it carries 0.
    if (_eventAggregator)
        _eventAggregator->Publish<LevelEndInitEvent>({.LevelEndStatus = status, .LevelIndex = levelIndex});
}

}  // namespace game
