#pragma once

#include "game/Competitor/Competitor.h"

#include <string>
#include <vector>

namespace game::test {

// A competitor for match tests: it hands its results to the referee it was initialised with
// (like the player and the opponents), keeps the raw results it received and journals its win
// and lose reactions as "<name> win" / "<name> lose".
class TestCompetitor final : public Competitor {
public:
    explicit TestCompetitor(std::string name, bool isPlayer = false, std::vector<std::string>* journal = nullptr)
        : _isPlayer(isPlayer), _journal(journal) {
        CompetitorName = std::move(name);
    }

    bool IsPlayer() const override { return _isPlayer; }
    void Initialize(IScoreManager& scoreManager) override { _scoreManager = &scoreManager; }
    void AddScore(int32_t points) override {
        rawResults.push_back(points);
        AddScoreThrough(_scoreManager, points);
    }
    std::vector<int32_t> GetScores() const override { return ScoresFrom(_scoreManager); }
    // As the player does: the reaction, then the strike is cleared.
    void OnWin() override { React("win"); }
    void OnLose() override { React("lose"); }

    void ArmStrike() {
        ResetStrike();
        CheckStrike(20);
        CheckStrike(20);
    }

    std::vector<int32_t> rawResults;

private:
    void React(const char* what) {
        if (_journal) _journal->push_back(CompetitorName + " " + what);
        if (_isPlayer) ResetStrike();
    }

    bool _isPlayer;
    std::vector<std::string>* _journal;
    IScoreManager* _scoreManager = nullptr;
};

}  // namespace game::test
