#include "AimCheck.h"
#include "ForceCalibrator.h"
#include "ThrowRig.h"

#include "tests/support/TestAssets.h"

#include "game/Content/GameContent.h"
#include "game/Data/BoardsSO.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    EXPECT_GE(boards->boards.size(), 15u);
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

// The player's ball at a hole of the first board's lowest row.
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

INSTANTIATE_TEST_SUITE_P(Speeds, BoardThrow,
                         ::testing::Values(SpeedCase{"ShortestSwipeStallsOnTheLane", 0, 3.9f, Kind::Stall},
                                           SpeedCase{"WeakThrowRollsBackOffTheBoard", 0, 10.0f, Kind::Stall},
                                           SpeedCase{"CalibratedThrowDropsIntoTheHole", 0, 0.0f, Kind::Hole},
                                           SpeedCase{"FullSwipeFliesOverTheBoard", 1, 27.0f, Kind::Fall}),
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
// changing the ball, the lane or the board. The search is only as sharp as the ball's path is
// smooth (a bump at a seam moves the highest point), hence the tolerance.
TEST_F(BoardPhysics, ReferenceSpeedsMatchTheCurrentPhysics) {
    constexpr float TOLERANCE = 0.5f;  // metres per second
    ASSERT_FALSE(references->points.empty());
    const ForceCalibrator calibrator(*tuning);
    const size_t count = references->points.size();
    for (size_t index : {size_t{0}, count / 2, count - 1}) {
        const ForceReferenceEntry& entry = references->points[index];
        EXPECT_NEAR(calibrator.SpeedFor(-1, entry.position), entry.laneSpeeds[0], TOLERANCE) << "point " << index;
        EXPECT_NEAR(calibrator.SpeedFor(1, entry.position), entry.laneSpeeds[1], TOLERANCE) << "point " << index;
    }
}

}  // namespace
}  // namespace game::test
