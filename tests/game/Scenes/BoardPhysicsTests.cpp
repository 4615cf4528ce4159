#include "AimCheck.h"
#include "ForceCalibrator.h"
#include "SwipeSweep.h"
#include "ThrowRig.h"

#include "tests/support/TestAssets.h"

#include "game/Content/GameContent.h"
#include "game/Data/BoardsSO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game::test {
namespace {

using Kind = ThrowOutcome::Kind;

// The shipped tuning and boards, loaded once; every throw builds on them.
class BoardPhysics : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        content = new GameContent(GameContent::Load(AssetsDirectory()));
        tuning = &content->tuning;
        boards = content->boards.get();
        references = &content->forceReferences;
    }
    static void TearDownTestSuite() { delete content; }

    static GameContent* content;
    static const IngameTuning* tuning;
    static const BoardsSO* boards;
    static const ForceReferenceData* references;
};

GameContent* BoardPhysics::content = nullptr;
const IngameTuning* BoardPhysics::tuning = nullptr;
const BoardsSO* BoardPhysics::boards = nullptr;
const ForceReferenceData* BoardPhysics::references = nullptr;

TEST_F(BoardPhysics, CatalogHoldsTheBoardsWithValuesInRange) {
    EXPECT_GE(boards->boards.size(), 42u);
    EXPECT_FALSE(boards->bonusBoards.empty());
    EXPECT_FALSE(content->alternateBoard.holes.empty());
    EXPECT_GT(content->alternateBoardPrice, 0);
    for (const BoardData& board : boards->boards) {
        EXPECT_FALSE(board.holes.empty()) << board.name;
        for (const HoleLayout& hole : board.holes) {
            EXPECT_GE(hole.value, 10) << board.name;
            EXPECT_LE(hole.value, 100) << board.name;
            EXPECT_LE(std::abs(hole.x) + tuning->board.holeRadius, 0.5f * tuning->lane.width) << board.name;
        }
    }
}

// What an opponent of the first league scores per ball on a board when every aimed ball drops in:
// nine in ten aim at a hole worth less than 50, most of the rest at one below 100.
double FirstLeagueOpponentScore(const BoardData& board) {
    std::vector<int32_t> pools[3];
    double all = 0.0;
    for (const HoleLayout& hole : board.holes) {
        pools[hole.value < 50 ? 0 : hole.value < 100 ? 1 : 2].push_back(hole.value);
        all += hole.value;
    }
    const double weights[3] = {0.9, 0.08, 0.02};
    double score = 0.0;
    for (int pool = 0; pool < 3; ++pool) {
        double sum = 0.0;
        for (int32_t value : pools[pool]) sum += value;
        score += weights[pool] * (pools[pool].empty() ? all / board.holes.size() : sum / pools[pool].size());
    }
    return score;
}

// Every board up to the end game (index 41, where the list's last board stays for good) is a
// board of its own, and each world of five is at least as hard as the one before: no more holes
// to aim at, opponents who score no less; the last world is harder than the first on both.
TEST_F(BoardPhysics, BoardsUpToTheEndGameAreDistinctAndTheWorldsGrowHarder) {
    constexpr size_t WORLD_SIZE = 5;
    const std::vector<BoardData>& boards = BoardPhysics::boards->boards;
    ASSERT_GE(boards.size(), 42u);
    std::set<std::string> names;
    std::set<std::vector<std::pair<float, float>>> layouts;
    for (const BoardData& board : boards) {
        names.insert(board.name);
        std::vector<std::pair<float, float>> holes;
        for (const HoleLayout& hole : board.holes) holes.emplace_back(hole.x, hole.s);
        std::sort(holes.begin(), holes.end());
        layouts.insert(holes);
    }
    EXPECT_EQ(names.size(), boards.size());
    EXPECT_EQ(layouts.size(), boards.size());

    std::vector<double> holeCounts;
    std::vector<double> opponentScores;
    for (size_t first = 0; first < boards.size(); first += WORLD_SIZE) {
        const size_t end = std::min(first + WORLD_SIZE, boards.size());
        double holes = 0.0;
        double score = 0.0;
        for (size_t i = first; i < end; ++i) {
            holes += static_cast<double>(boards[i].holes.size());
            score += FirstLeagueOpponentScore(boards[i]);
            if (i > 0) {
                EXPECT_GE(boards[i].difficulty, boards[i - 1].difficulty) << boards[i].name;
            }
        }
        holeCounts.push_back(holes / static_cast<double>(end - first));
        opponentScores.push_back(score / static_cast<double>(end - first));
    }
    for (size_t world = 1; world < holeCounts.size(); ++world) {
        EXPECT_LE(holeCounts[world], holeCounts[world - 1]) << "world " << world;
        EXPECT_GE(opponentScores[world], opponentScores[world - 1]) << "world " << world;
    }
    EXPECT_LT(holeCounts.back(), holeCounts.front());
    EXPECT_GT(opponentScores.back(), opponentScores.front());
}

TEST_F(BoardPhysics, HolesAreOpenThroughTheSurfaceDownToTheirCups) {
    ThrowRig rig(*tuning, boards->boards.front());
    const HoleObjects& hole = rig.Board().holes.front();
    const glm::vec3 centre = rig.HolePosition(0);
    const glm::vec3 normal = hole.root->GetTransform().Up();
    engine::PhysicsWorld& physics = *rig.Board().surface->GetWorld().GetSystem<engine::PhysicsWorld>();

    auto down = physics.Raycast(centre + normal, -normal, 3.0f);
    ASSERT_TRUE(down.has_value());
    EXPECT_EQ(down->object, hole.cup);
    EXPECT_NEAR(down->distance, 1.0f + tuning->board.cupDepth, 0.01f);

    const glm::vec3 beside = centre + hole.root->GetTransform().Right() * (tuning->board.holeRadius + 0.1f);
    auto surface = physics.Raycast(beside + normal, -normal, 3.0f);
    ASSERT_TRUE(surface.has_value());
    EXPECT_EQ(surface->object, rig.Board().surface);
}

struct SpeedCase {
    const char* name;
    int hole;     // aimed at
    float speed;  // metres per second; 0: the calibrated speed
    Kind expected;
};

class BoardThrow : public BoardPhysics, public ::testing::WithParamInterface<SpeedCase> {};

// The player's ball on the first board: the speed decides how far up the board it gets, and the
// longest swipe stays on it.
TEST_P(BoardThrow, SpeedDecidesWhereTheBallEnds) {
    ThrowRig rig(*tuning, boards->boards.front());
    const glm::vec3 target = rig.HolePosition(GetParam().hole);
    const float speed = GetParam().speed > 0.0f ? GetParam().speed : NearestForce(*references, target);
    const ThrowOutcome outcome = rig.Throw(0, target, speed);
    if (GetParam().expected == Kind::Stall) {
        // Too slow: it stalls on the lane or rolls back over the back trigger, scoring nothing.
        EXPECT_TRUE(outcome.kind == Kind::Stall || outcome.kind == Kind::RollBack) << outcome.Describe();
    } else {
        EXPECT_EQ(outcome.kind, GetParam().expected) << outcome.Describe();
        if (outcome.kind == Kind::Hole) {
            EXPECT_EQ(outcome.index, GetParam().hole);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, BoardThrow,
    ::testing::Values(SpeedCase{"ShortestSwipeStopsOrRollsBack", 0, SwipeSpeed(SweepRules::FIRST), Kind::Stall},
                      SpeedCase{"MiddleSwipeDropsIntoTheNearestHole", 0, SwipeSpeed(300), Kind::Hole},
                      SpeedCase{"CalibratedThrowDropsIntoTheHole", 0, 0.0f, Kind::Hole},
                      SpeedCase{"FullSwipeEndsInTheFarthestHoleOfItsLine", 4, SwipeSpeed(SweepRules::LAST),
                                Kind::Hole}),
    [](const auto& info) { return std::string(info.param.name); });

// The opponents aim at a hole with a random offset r in [-0.3, 0.3] on x and z and take the speed
// of the reference point nearest the offset target. At every hole of every board they play, a
// straight throw from either lane scores, unless another hole or a collectible lies across its
// path. Of the offset throws with a clear path a few may miss (low holes near the sides): a ball
// thrown diagonally beyond its hole comes back down the fall line beside it. The full sweep with
// the square's corners is the calibration program's --check.
TEST_F(BoardPhysics, OpponentThrowsScoreTheAimedHoleOnEveryBoard) {
    constexpr double OFFSET_MISS_TOLERANCE = 0.05;  // of the offset throws nothing blocks
    std::vector<BoardData> layouts = boards->boards;
    layouts.push_back(content->alternateBoard);
    int offsetThrows = 0;
    int offsetMisses = 0;
    for (const BoardData& layout : layouts) {
        ThrowRig rig(*tuning, layout);
        for (const AimThrow& aim : CheckAim(rig, *references, layout, DrawnAimOffsets())) {
            if (aim.offset == glm::vec2(0.0f)) {
                EXPECT_TRUE(aim.Acceptable()) << layout.name << " hole " << aim.hole << " lane " << aim.laneSide << ": "
                                              << aim.outcome.Describe();
            } else if (!aim.blocked) {
                ++offsetThrows;
                offsetMisses += !aim.Scored();
            }
        }
    }
    EXPECT_LE(offsetMisses, OFFSET_MISS_TOLERANCE * offsetThrows) << offsetMisses << " of " << offsetThrows;
}

// The shipped speeds must come from the shipped physics: rerun the calibration program after
// changing the ball, the lane or the board. Each shipped speed still puts the ball's highest point
// where the calibration aimed it. The height is checked, not the speed: the drag makes the speed a
// coarse handle on the height. The path has small bumps (seams, the foot of the board, a side wall
// grazed near the top), which move the highest point a little, so most points must be close and
// none far off.
TEST_F(BoardPhysics, ReferenceSpeedsMatchTheCurrentPhysics) {
    constexpr float CLOSE = 0.1f;    // metres of height
    constexpr float FAR_OFF = 0.3f;  // metres of height
    constexpr double MOST = 0.8;
    constexpr size_t SAMPLES = 15;
    // Points the fastest searched throw cannot reach from a lane hold that speed and say nothing.
    std::vector<const ForceReferenceEntry*> reachable;
    for (const ForceReferenceEntry& entry : references->points)
        if (std::max(entry.laneSpeeds[0], entry.laneSpeeds[1]) < ForceCalibrator::MAX_SPEED - 0.1f)
            reachable.push_back(&entry);
    ASSERT_GE(reachable.size(), SAMPLES);
    const ForceCalibrator calibrator(*tuning);
    int close = 0;
    for (size_t sample = 0; sample < SAMPLES; ++sample) {
        const ForceReferenceEntry& entry = *reachable[sample * (reachable.size() - 1) / (SAMPLES - 1)];
        const float height = calibrator.ApexHeightFor(entry.position);
        for (int lane : {0, 1}) {
            const float apex = calibrator.ApexOf(lane == 0 ? -1 : 1, entry.position, entry.laneSpeeds[lane]).y;
            close += std::abs(apex - height) <= CLOSE;
            EXPECT_NEAR(apex, height, FAR_OFF) << "lane " << lane << " toward " << entry.position.x << ", "
                                               << entry.position.y << ", " << entry.position.z;
        }
    }
    EXPECT_GE(close, MOST * 2 * SAMPLES);
}

}  // namespace
}  // namespace game::test
