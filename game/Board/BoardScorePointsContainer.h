#pragma once

#include "game/LeagueSystem/LeagueType.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace engine {
class Random;
}

namespace game {

class BallPoint;

struct LeagueWeights {
    float lowScoreWeight = 0.0f;
    float mediumScoreWeight = 0.0f;
    float highScoreWeight = 0.0f;
};

// A board's scoring points sorted into low, medium and high value pools; opponents draw a pool
// with weights of the player's league, then a point of it uniformly.
class BoardScorePointsContainer final : public engine::Component {
public:
    static constexpr int32_t DEFAULT_MEDIUM_SCORE_THRESHOLD = 50;
    static constexpr int32_t DEFAULT_HIGH_SCORE_THRESHOLD = 100;

    explicit BoardScorePointsContainer(std::vector<engine::Handle<BallPoint>> ballScorePoints,
                                       int32_t mediumScoreThreshold = DEFAULT_MEDIUM_SCORE_THRESHOLD,
                                       int32_t highScoreThreshold = DEFAULT_HIGH_SCORE_THRESHOLD);

    void Construct(engine::Random& random) { _random = &random; }

    void Initialize(LeagueType league);
    // Null only when the board has no scoring points.
    BallPoint* GetLeagueBasedScorePoint();
    LeagueWeights GetWeightsForCurrentLeague() const;
    BallPoint* GetRandomPointFromList(const std::vector<engine::Handle<BallPoint>>& pool);
    BallPoint* GetRandomScorePoint();

    const std::vector<engine::Handle<BallPoint>>& BallScorePoints() const { return ballScorePoints; }
    const std::vector<engine::Handle<BallPoint>>& LowScorePoints() const { return lowScorePoints; }
    const std::vector<engine::Handle<BallPoint>>& MediumScorePoints() const { return mediumScorePoints; }
    const std::vector<engine::Handle<BallPoint>>& HighScorePoints() const { return highScorePoints; }

private:
    std::vector<engine::Handle<BallPoint>> ballScorePoints;
    LeagueType _currentLeague = LeagueType::Amateur1;
    int32_t mediumScoreThreshold;
    int32_t highScoreThreshold;
    std::vector<engine::Handle<BallPoint>> lowScorePoints;
    std::vector<engine::Handle<BallPoint>> mediumScorePoints;
    std::vector<engine::Handle<BallPoint>> highScorePoints;
    engine::Random* _random = nullptr;
};

}  // namespace game
