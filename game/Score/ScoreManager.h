#pragma once

#include "game/FSM/StateHooks.h"
#include "game/MatchContracts/IScoreManager.h"
#include "game/Score/ScoreComparer.h"

#include "engine/core/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class Competitor;
class GameFlow;
class IEventAggregator;
class IQueryService;
struct GetPlayerScoreRequest;
struct GetTotalScoreRequest;
struct GetTotalScoreResponse;

// The match referee, a scene component of the in-game scene registered as IScoreManager. It
// records every result, announces it (AnySourceScoredEvent) and decides after each one whether
// the match is over, whether a tie-break round starts (TieBreakStartEvent) or who won; then it
// writes the result into the LevelEnd state, changes to LevelEnd and publishes
// LevelEndInitEvent with the LevelIndex that the LevelEnd enter callbacks wrote.
//
// Each Gameplay entry resets it (LevelStartEvent). A result that arrives outside Gameplay or
// after the match was decided is ignored with a warning. Results are kept until the next
// Gameplay entry, so the level end reads the final totals. While enabled it answers
// GetTotalScoreRequest and GetPlayerScoreRequest. Main thread only.
class ScoreManager final : public engine::Component, public IScoreManager {
public:
    // Results each competitor throws in a normal match; fixed, whatever MaxThrowCount says.
    static constexpr size_t THROWS_PER_MATCH = 5;

    ScoreManager();
    ~ScoreManager() override;

    // The event bus is optional: without one results are still recorded and decided, only
    // nothing is published. The flow and the query bus must outlive the referee.
    void Construct(GameFlow& gameFlow, IEventAggregator* eventAggregator, IQueryService& queryService);

    void AddScore(IScoreSource& source, int32_t points, bool hasStrikeEffect) override;
    // A copy; empty for a competitor without results in this match.
    std::vector<int32_t> GetScores(const IScoreSource& source) const override;
    // 0 for a competitor without results in this match.
    int32_t GetTotalScore(const IScoreSource& source) const override;

    // The Gameplay entry: LevelStartEvent, then a fresh match. The player stays remembered.
    void ResetIt();

    bool IsTieBreak() const { return isTieBreak; }
    // 0 outside a tie-break, 1 for the first extra round.
    int32_t TieBreakRound() const { return tieBreakRound; }
    const std::vector<IScoreSource*>& TieBreakCompetitors() const { return tieBreakCompetitors; }
    // True from the decision until the next Gameplay entry.
    bool IsDecided() const { return _isDecided; }
    // The player, remembered at its first result; null before it.
    Competitor* GetPlayer() const { return _player.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    GetTotalScoreResponse HandleGetTotalScore(const GetTotalScoreRequest& request);
    GetTotalScoreResponse HandleGetPlayerScore(const GetPlayerScoreRequest& request);

    bool AcceptsResults(const IScoreSource& source, int32_t points) const;
    void RememberCompetitor(IScoreSource& source);
    std::vector<Competitor*> AIs() const;
    size_t CountOf(const IScoreSource& source) const;
    bool IsBonusBoard();

    void CheckEnd();
    bool IsEnd();
    bool CheckNormalEnd();
    bool CheckTieBreakEnd();
    bool AreAllScoresSubmittedForRound() const;
    std::vector<IScoreSource*> DetermineCurrentLeaders() const;
    void HandleWinner(IScoreSource& leader);
    void ContinueTieBreak(std::vector<IScoreSource*> leaders);
    void StartTieBreak(std::vector<IScoreSource*> topScorers);
    void EndMatch();

    // EntityName -> this match's results in arrival order.
    std::unordered_map<std::string, std::vector<int32_t>> scores;
    std::vector<engine::Handle<Competitor>> _ais;  // this match's opponents, by first result
    engine::Handle<Competitor> _player;
    GameFlow* _gameFlow = nullptr;  // set by injection, like _queryService
    engine::Subscription _onGameplayEnter;
    IEventAggregator* _eventAggregator = nullptr;  // null: nothing is published
    IQueryService* _queryService = nullptr;
    bool isTieBreak = false;
    // The competitors of the current (or last) tie-break round; they live through the match.
    std::vector<IScoreSource*> tieBreakCompetitors;
    int32_t tieBreakRound = 0;
    bool _isDecided = false;
    ScoreComparer _scoreComparer{*this};
};

}  // namespace game
