/*
 * Checks how a board's scoring points are sorted into low, medium and high pools and how a target
 * is drawn from them. MakeBoard builds and activates the board, the test then calls Initialize
 * with a league, and GetLeagueBasedScorePoint draws a point, either from a given number that
 * selects the pool or without one. The league weights are checked apart from this, through a
 * static call that needs no board.
 */
#include "game/Board/BoardScorePointsContainer.h"

#include "tests/support/TestWorld.h"

#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "game/Area/BallArea.h"
#include "game/Area/BallPoint.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

using Points = std::vector<engine::Handle<BallPoint>>;

// A board with one hole per value, in the given order.
class BoardScorePointsContainerTest : public ::testing::Test, protected engine::test::TestWorld {
protected:
    BoardScorePointsContainer& MakeBoard(const std::vector<int32_t>& values) {
        engine::GameObject& board = _scene.CreateObject("Board");
        Points points;
        for (int32_t value : values) {
            engine::GameObject& hole = board.CreateChild("Hole" + std::to_string(value));
            auto& area = hole.AddComponent<BallScoreArea>(value);
            auto& point = hole.AddComponent<BallScorePoint>(engine::Handle<BallArea>(&area));
            points.push_back(engine::Handle<BallPoint>(&point));
        }
        // The container takes handles to points that must already exist, so the holes are built
        // first. Activation comes last, with a scope that carries the fixture's generator.
        auto& container = board.AddComponent<BoardScorePointsContainer>(points);
        engine::di::ScopeBuilder scope("Test");
        scope.RegisterInstance(_random);
        world.ActivateScene(_scene, scope.Build());
        return container;
    }

    static std::vector<int32_t> Values(const Points& pool) {
        std::vector<int32_t> values;
        for (const auto& point : pool) values.push_back(point->GetBallArea()->GetValue());
        return values;
    }
    // A missing point becomes -1, a value no board here uses, so an unexpected null shows as a
    // failed comparison instead of a crash.
    static int32_t ValueOf(const BallPoint* point) { return point ? point->GetBallArea()->GetValue() : -1; }

    engine::LogCapture _log;
    engine::Scene& _scene = world.CreateScene("Test");
    engine::Random _random{11};
};

TEST_F(BoardScorePointsContainerTest, SortsPointsIntoPoolsByTheThresholds) {
    // The values sit close to the borders: 40 is still low, 50 is already medium, 99 is still
    // medium and 100 is high.
    BoardScorePointsContainer& container = MakeBoard({100, 10, 50, 20, 30, 99, 40});
    container.Initialize(LeagueType::Amateur1);

    EXPECT_EQ(Values(container.LowScorePoints()), (std::vector<int32_t>{10, 20, 30, 40}));
    EXPECT_EQ(Values(container.MediumScorePoints()), (std::vector<int32_t>{50, 99}));
    EXPECT_EQ(Values(container.HighScorePoints()), (std::vector<int32_t>{100}));

    container.Initialize(LeagueType::Master1);  // rebuilt, not appended
    EXPECT_EQ(container.LowScorePoints().size(), 4u);
}

TEST_F(BoardScorePointsContainerTest, DrawPicksThePoolByTheLeagueWeights) {
    BoardScorePointsContainer& container = MakeBoard({10, 20, 30, 40, 50, 100});
    container.Initialize(LeagueType::Amateur2);
    // The number runs along the weights in the order low, medium, high. With the 0.9 / 0.08 / 0.02
    // split listed below for Amateur3, low would end at 0.9 and medium at 0.98, which fits 0.95
    // giving 50 and 0.99 giving 100.
    EXPECT_EQ(ValueOf(container.GetLeagueBasedScorePoint(0.95f)), 50);
    EXPECT_EQ(ValueOf(container.GetLeagueBasedScorePoint(0.99f)), 100);
    EXPECT_LT(ValueOf(container.GetLeagueBasedScorePoint(0.5f)), 50);

    container.Initialize(LeagueType::Master3);  // 0.3 / 0.4 / 0.3
    // Low ends at 0.3 and medium at 0.7, so 0.5 now lands in the middle. 1.0, the top of the
    // range, must still give a point.
    EXPECT_EQ(ValueOf(container.GetLeagueBasedScorePoint(0.5f)), 50);
    EXPECT_EQ(ValueOf(container.GetLeagueBasedScorePoint(1.0f)), 100);
}

TEST_F(BoardScorePointsContainerTest, EmptyPoolFallsBackToAnyPointOfTheBoard) {
    BoardScorePointsContainer& container = MakeBoard({10, 20, 30});
    container.Initialize(LeagueType::Expert1);
    std::set<int32_t> drawn;
    // These values fill just the low pool. Sixty draws must reach all three points, and a null
    // would add -1 to the set.
    for (int i = 0; i < 60; ++i) drawn.insert(ValueOf(container.GetLeagueBasedScorePoint()));
    EXPECT_EQ(drawn, (std::set<int32_t>{10, 20, 30}));
}

TEST_F(BoardScorePointsContainerTest, BoardWithoutPointsIsLoggedAndYieldsNoTarget) {
    BoardScorePointsContainer& container = MakeBoard({});
    // Checked before Initialize, so building and activating the board must already log the error.
    EXPECT_TRUE(_log.Contains(engine::LogLevel::Error, "Board Board has no scoring points for opponents to aim at"));
    container.Initialize(LeagueType::Amateur1);
    EXPECT_EQ(container.GetLeagueBasedScorePoint(), nullptr);
    EXPECT_EQ(container.GetLeagueBasedScorePoint(0.99f), nullptr);
}

struct WeightsCase {
    LeagueType league;
    LeagueWeights weights;
};

class LeagueWeightsTest : public ::testing::TestWithParam<WeightsCase> {};

TEST_P(LeagueWeightsTest, EachLeagueHasItsRow) {
    const LeagueWeights weights = BoardScorePointsContainer::GetWeightsForLeague(GetParam().league);
    EXPECT_FLOAT_EQ(weights.lowScoreWeight, GetParam().weights.lowScoreWeight);
    EXPECT_FLOAT_EQ(weights.mediumScoreWeight, GetParam().weights.mediumScoreWeight);
    EXPECT_FLOAT_EQ(weights.highScoreWeight, GetParam().weights.highScoreWeight);
}

// Each row adds up to 1. The last one casts 99 to the enum and expects the same weights as
// Amateur3.
INSTANTIATE_TEST_SUITE_P(Leagues, LeagueWeightsTest,
                         ::testing::Values(WeightsCase{LeagueType::Amateur3, {0.9f, 0.08f, 0.02f}},
                                           WeightsCase{LeagueType::College1, {0.75f, 0.2f, 0.05f}},
                                           WeightsCase{LeagueType::Professional3, {0.6f, 0.3f, 0.1f}},
                                           WeightsCase{LeagueType::Expert2, {0.4f, 0.4f, 0.2f}},
                                           WeightsCase{LeagueType::Master1, {0.3f, 0.4f, 0.3f}},
                                           WeightsCase{static_cast<LeagueType>(99), {0.9f, 0.08f, 0.02f}}));

}  // namespace
}  // namespace game
