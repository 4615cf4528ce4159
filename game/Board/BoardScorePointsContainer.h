#pragma once

#include "game/SharedTypes/LeagueType.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace engine {
class Random;
}

namespace game {

class BallPoint;

// Chances of the three value pools; the three add up to 1.
struct LeagueWeights {
    float lowScoreWeight = 0.0f;
    float mediumScoreWeight = 0.0f;
    float highScoreWeight = 0.0f;
};

// A board's scoring points sorted into low, medium and high value pools; opponents draw a pool
// with weights of the player's league, then a point of it uniformly. A component of every board
// template, initialised by the board manager at every board build.
//
// Returned points are components of the board; they live as long as it does.
class BoardScorePointsContainer final : public engine::Component {
public:
    static constexpr int32_t DEFAULT_MEDIUM_SCORE_THRESHOLD = 50;
    static constexpr int32_t DEFAULT_HIGH_SCORE_THRESHOLD = 100;

    // A value below mediumScoreThreshold is low, below highScoreThreshold medium, else high.
    explicit BoardScorePointsContainer(std::vector<engine::Handle<BallPoint>> ballScorePoints,
                                       int32_t mediumScoreThreshold = DEFAULT_MEDIUM_SCORE_THRESHOLD,
                                       int32_t highScoreThreshold = DEFAULT_HIGH_SCORE_THRESHOLD);

    // random must outlive the container.
    void Construct(engine::Random& random) { _random = &random; }

    // Logs an error when the board has no scoring points: opponents then have no target.
    void OnCreate() override;

    // Remembers the league and rebuilds the pools from the live points, in list order.
    void Initialize(LeagueType league);
    // Draws r uniformly in [0, 1] and picks by it (r = 0 without an injected random source).
    // Null only when the board has no live point.
    BallPoint* GetLeagueBasedScorePoint();
    // r < low weight: the low pool; r < low + medium: the medium pool; else the high pool. An
    // empty pool falls back to any point of the board.
    BallPoint* GetLeagueBasedScorePoint(float draw);
    LeagueWeights GetWeightsForCurrentLeague() const;
    static LeagueWeights GetWeightsForLeague(LeagueType league);
    // A uniformly drawn live point of pool; an empty pool falls back to GetRandomScorePoint.
    BallPoint* GetRandomPointFromList(const std::vector<engine::Handle<BallPoint>>& pool);
    // A uniformly drawn live point of the board, or null.
    BallPoint* GetRandomScorePoint();

    LeagueType CurrentLeague() const { return _currentLeague; }
    const std::vector<engine::Handle<BallPoint>>& BallScorePoints() const { return ballScorePoints; }
    const std::vector<engine::Handle<BallPoint>>& LowScorePoints() const { return lowScorePoints; }
    const std::vector<engine::Handle<BallPoint>>& MediumScorePoints() const { return mediumScorePoints; }
    const std::vector<engine::Handle<BallPoint>>& HighScorePoints() const { return highScorePoints; }

private:
    static constexpr LeagueWeights BEGINNER_WEIGHTS{0.9f, 0.08f, 0.02f};
    static constexpr LeagueWeights INTERMEDIATE_WEIGHTS{0.75f, 0.2f, 0.05f};
    static constexpr LeagueWeights PROFESSIONAL_WEIGHTS{0.6f, 0.3f, 0.1f};
    static constexpr LeagueWeights EXPERT_WEIGHTS{0.4f, 0.4f, 0.2f};
    static constexpr LeagueWeights MASTER_WEIGHTS{0.3f, 0.4f, 0.3f};

    void ClearScorePoints();
    void InitializeScorePoints();
    // Uniform index in [0, count); 0 without an injected random source.
    size_t DrawIndex(size_t count);

    std::vector<engine::Handle<BallPoint>> ballScorePoints;
    LeagueType _currentLeague = LeagueType::Amateur1;
    int32_t mediumScoreThreshold;
    int32_t highScoreThreshold;
    std::vector<engine::Handle<BallPoint>> lowScorePoints;
    std::vector<engine::Handle<BallPoint>> mediumScorePoints;
    std::vector<engine::Handle<BallPoint>> highScorePoints;
    engine::Random* _random = nullptr;  // set by injection
};

}  // namespace game
