#pragma once

#include "game/Ball/Ball.h"
#include "game/MatchContracts/IScoreSource.h"

#include "engine/scene/Component.h"

namespace game {

class IScoreManager;

// A competitor of a match (the player or an opponent): its identity, colour, throw limit and
// strike rule. Two equal raw results in a row, neither 0 nor 10, arm a strike that doubles the
// next result.
class Competitor : public engine::Component, public IScoreSource {
public:
    static constexpr int32_t DEFAULT_MAX_THROW_COUNT = 5;

    const std::string& EntityName() const override { return _entityName; }
    glm::vec4 GetColor() const override { return color; }
    bool HasStrikeEffect() const override { return hasStrikeEffect; }
    // Null once that ball has been destroyed.
    Ball* CurrentBall() const override { return _currentBall.Get(); }
    void SetCurrentBall(Ball* ball) override { _currentBall = engine::Handle<Ball>(ball); }

    // The player's competitor answers true; the referee tells the player from opponents by it.
    virtual bool IsPlayer() const { return false; }
    virtual void Initialize(IScoreManager& scoreManager) = 0;
    virtual void OnWin() = 0;
    virtual void OnLose() = 0;

    void CheckStrike(int32_t newScore);
    void ResetStrike();
    int32_t ApplyStrikeBonus(int32_t points);
    int32_t LastScore() const { return lastScore; }

    std::string CompetitorName;
    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    int32_t MaxThrowCount = DEFAULT_MAX_THROW_COUNT;

protected:
    // Makes EntityName: a new random GUID (36 characters, lowercase, hyphenated).
    Competitor();

    // The shared AddScore of the player and the opponents: strike bonus, the referee, then the
    // strike check with the raw result. Null scoreManager: the result is dropped.
    void AddScoreThrough(IScoreManager* scoreManager, int32_t points);
    // The referee's results of this competitor; empty without a referee.
    std::vector<int32_t> ScoresFrom(const IScoreManager* scoreManager) const;

    int32_t lastScore = -1;
    bool hasStrikeEffect = false;

private:
    std::string _entityName;
    engine::Handle<Ball> _currentBall;
};

}  // namespace game
