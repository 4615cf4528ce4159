/*
 * Sorts the board's points into three pools by the value of their area and picks a target for a
 * throw. A pick flows from a random draw through the league's weights to a pool, then to a
 * uniformly chosen live point in it. Initialize has to run before league-based picks; until then
 * the pools are empty and each pick comes from the whole board. The pools hold handles rather than
 * pointers, so a point destroyed after sorting is passed over at draw time.
 */
#include "game/Board/BoardScorePointsContainer.h"

#include "game/Area/BallArea.h"
#include "game/Area/BallPoint.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace game {

namespace {

bool IsLive(const engine::Handle<BallPoint>& point) { return point.Get() != nullptr; }

}  // namespace

BoardScorePointsContainer::BoardScorePointsContainer(std::vector<engine::Handle<BallPoint>> points,
                                                     int32_t mediumThreshold, int32_t highThreshold)
    : ballScorePoints(std::move(points)), mediumScoreThreshold(mediumThreshold), highScoreThreshold(highThreshold) {}

void BoardScorePointsContainer::OnCreate() {
    // Also true for an empty list, so a board without entries and one with only dead handles both
    // log the error.
    if (std::none_of(ballScorePoints.begin(), ballScorePoints.end(), IsLive)) {
        engine::Log::Error("Board " + GetGameObject().Name() + " has no scoring points for opponents to aim at");
    }
}

void BoardScorePointsContainer::Initialize(LeagueType league) {
    _currentLeague = league;
    // The fill only appends, so without clearing first a second call would list each point twice
    // and keep points sorted for the previous build.
    ClearScorePoints();
    InitializeScorePoints();
}

void BoardScorePointsContainer::ClearScorePoints() {
    lowScorePoints.clear();
    mediumScorePoints.clear();
    highScorePoints.clear();
}

void BoardScorePointsContainer::InitializeScorePoints() {
    for (const engine::Handle<BallPoint>& point : ballScorePoints) {
        BallPoint* live = point.Get();
        BallArea* area = live ? live->GetBallArea() : nullptr;
        // A point without an area has no value to sort by. It stays in ballScorePoints, so the
        // whole-board fallback can still return it.
        if (!area) continue;
        const int32_t value = area->GetValue();
        // With the default thresholds 50 and 100, a value of 49 is low, 50 and 99 are medium and
        // 100 is high.
        if (value < mediumScoreThreshold) {
            lowScorePoints.push_back(point);
        } else if (value < highScoreThreshold) {
            mediumScorePoints.push_back(point);
        } else {
            highScorePoints.push_back(point);
        }
    }
}

BallPoint* BoardScorePointsContainer::GetLeagueBasedScorePoint() {
    const float draw = _random->Range(0.0f, 1.0f);
    return GetLeagueBasedScorePoint(draw);
}

BallPoint* BoardScorePointsContainer::GetLeagueBasedScorePoint(float draw) {
    const LeagueWeights weights = GetWeightsForCurrentLeague();
    // The weights are laid end to end and the draw falls into one stretch. With 0.75, 0.2 and
    // 0.05, a draw of 0.5 is low, 0.8 is medium (below 0.95) and 0.97 is high. The high pool takes
    // the remainder, so its weight is not read here.
    if (draw < weights.lowScoreWeight) return GetRandomPointFromList(lowScorePoints);
    if (draw < weights.lowScoreWeight + weights.mediumScoreWeight) return GetRandomPointFromList(mediumScorePoints);
    return GetRandomPointFromList(highScorePoints);
}

LeagueWeights BoardScorePointsContainer::GetWeightsForCurrentLeague() const {
    return GetWeightsForLeague(_currentLeague);
}

LeagueWeights BoardScorePointsContainer::GetWeightsForLeague(LeagueType league) {
    switch (league) {
        case LeagueType::College1:
        case LeagueType::College2:
        case LeagueType::College3:
            return INTERMEDIATE_WEIGHTS;
        case LeagueType::Professional1:
        case LeagueType::Professional2:
        case LeagueType::Professional3:
            return PROFESSIONAL_WEIGHTS;
        case LeagueType::Expert1:
        case LeagueType::Expert2:
        case LeagueType::Expert3:
            return EXPERT_WEIGHTS;
        case LeagueType::Master1:
        case LeagueType::Master2:
        case LeagueType::Master3:
            return MASTER_WEIGHTS;
        // Amateur1 and any other league not listed above get the beginner weights, so a league
        // added to the enum lands here until it has its own case.
        default:
            return BEGINNER_WEIGHTS;
    }
}

BallPoint* BoardScorePointsContainer::GetRandomPointFromList(const std::vector<engine::Handle<BallPoint>>& pool) {
    // Points of a pool die only with their board; skip any that went early. Counted, not
    // collected: an opponent draws at every throw.
    const auto live = static_cast<size_t>(std::count_if(
        pool.begin(), pool.end(), [](const engine::Handle<BallPoint>& point) { return point.IsAlive(); }));
    // The address comparison ends the recursion: a pool with no live point retries once with the
    // full list, and the full list itself gives null.
    if (live == 0) return &pool == &ballScorePoints ? nullptr : GetRandomScorePoint();
    size_t skip = DrawIndex(live);
    // Dead points do not use up skip, because the && stops before the decrement. With live points
    // A, C and D, a dead one after A and skip = 1, A lowers skip to 0, the dead one is passed over
    // and C is returned.
    for (const engine::Handle<BallPoint>& point : pool)
        if (BallPoint* found = point.Get(); found && skip-- == 0) return found;
    return nullptr;
}

BallPoint* BoardScorePointsContainer::GetRandomScorePoint() { return GetRandomPointFromList(ballScorePoints); }

size_t BoardScorePointsContainer::DrawIndex(size_t count) {
    return static_cast<size_t>(_random->Range(0, static_cast<int>(count)));
}

}  // namespace game
