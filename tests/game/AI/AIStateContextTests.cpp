#include "tests/game/AI/AIFixture.h"

#include "game/AI/AIBallThrower.h"
#include "game/Area/BallArea.h"
#include "game/Area/BallPoint.h"
#include "game/Board/BoardScorePointsContainer.h"
#include "game/Board/ForceReferenceManager.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace game::test {
namespace {

constexpr glm::vec3 TARGET{0.0f, 0.5f, 10.0f};
// Either side of the target along z: an offset r > 0 moves the target nearer the far point.
constexpr float NEAR_SPEED = 8.0f;
constexpr float FAR_SPEED = 12.0f;

// An opponent at the origin of lane 0, aiming at a board with one hole and two force reference
// points just before and just beyond it.
class AIAim : public ::testing::Test {
protected:
    AIAim()
        : fixture(1, [this](AIFixture& f) {
              engine::GameObject& board = f.scene.CreateObject("Board");
              engine::GameObject& hole = board.CreateChild("Hole");
              hole.GetTransform().SetPosition(TARGET);
              auto& area = hole.AddComponent<BallScoreArea>(30);
              auto& point = hole.AddComponent<BallScorePoint>(engine::Handle<BallArea>(&area));
              container = &board.AddComponent<BoardScorePointsContainer>(
                  std::vector<engine::Handle<BallPoint>>{engine::Handle<BallPoint>(&point)});
              engine::GameObject& nearPoint = board.CreateChild("Near");
              nearPoint.GetTransform().SetPosition(TARGET - glm::vec3(0.0f, 0.0f, 0.2f));
              engine::GameObject& farPoint = board.CreateChild("Far");
              farPoint.GetTransform().SetPosition(TARGET + glm::vec3(0.0f, 0.0f, 0.2f));
              forces = &f.scene.CreateObject("Forces").AddComponent<ForceReferenceManager>(
                  std::vector<ForceReferencePoint>{{nearPoint.GetHandle(), NEAR_SPEED}, {farPoint.GetHandle(), FAR_SPEED}});
          }) {
        container->Initialize(LeagueType::Amateur1);
        fixture.MakeOpponents();
        AI& opponent = fixture.Opponent(0);
        opponent.GetTransform().SetPosition(glm::vec3(0.0f));
        opponent.PlaceOnLane(container, forces, fixture.ballInitializer, 0);
        opponent.Initialize(fixture.referee);
    }

    BoardScorePointsContainer* container = nullptr;
    ForceReferenceManager* forces = nullptr;
    AIFixture fixture;
};

TEST_F(AIAim, ThrowsTowardTheOffsetTargetAtTheNearestReferenceSpeed) {
    std::set<float> offsets;
    for (int throwIndex = 0; throwIndex < 5; ++throwIndex) {
        ASSERT_LT(fixture.WaitForRelease(0), 5.0);
        const glm::vec3 velocity = fixture.Opponent(0).CurrentBall()->GetRB()->LinearVelocity();

        // The direction (r, y, 10 + r) from the origin, flattened: solve for the offset r.
        const float offset = TARGET.z * velocity.x / (velocity.z - velocity.x);
        EXPECT_LE(std::abs(offset), AIStateContext::AIM_OFFSET + 1e-4f);
        EXPECT_NEAR(velocity.y, 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(velocity), offset > 0.0f ? FAR_SPEED : NEAR_SPEED, 1e-3f);
        offsets.insert(offset);
        fixture.Report(0, 10);
    }
    EXPECT_GT(offsets.size(), 1u) << "the offset is drawn anew for every throw";
}

TEST_F(AIAim, ThrowerThrowsOnlyWithForce) {
    engine::LogCapture log;
    AIBallThrower& thrower = *fixture.Context(0).BallThrower();
    Ball& ball = *fixture.Opponent(0).CurrentBall();

    thrower.ThrowBall(glm::vec3(0.0f), glm::vec3(0.0f, 500.0f, 0.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AI should use ThrowBallWithForce method instead"));
    EXPECT_FALSE(ball.GetGameObject().ActiveSelf());

    thrower.ThrowBallWithForce(6.0f, glm::normalize(glm::vec3(0.6f, 0.8f, 0.0f)));
    EXPECT_TRUE(ball.GetGameObject().ActiveSelf());
    const glm::vec3 velocity = ball.GetRB()->LinearVelocity();
    EXPECT_NEAR(velocity.x, 6.0f, 1e-4f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-4f);
    EXPECT_NEAR(velocity.z, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace game::test
