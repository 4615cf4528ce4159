#include "tests/game/AI/AIFixture.h"

#include "game/AI/AIBallThrower.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace game::test {
namespace {

// The opponents of a match on a real board with one hole, between two force reference points.
class AIAim : public ::testing::Test {
protected:
    AIAim() { fixture.StartMatch(); }

    AIFixture fixture;
};

TEST_F(AIAim, ThrowsTowardTheOffsetHoleAtTheNearestReferenceSpeed) {
    const AI& opponent = fixture.Opponent(0);
    const glm::vec3 toHole = AIFixture::HOLE - opponent.GetTransform().Position();
    std::set<float> offsets;
    for (int throwIndex = 0; throwIndex < 5; ++throwIndex) {
        ASSERT_LT(fixture.WaitForRelease(0), 5.0);
        const glm::vec3 velocity = opponent.CurrentBall()->GetRB()->LinearVelocity();

        // The direction is toHole + (r, 0, r), flattened: solve v.x (toHole.z + r) = v.z (toHole.x + r).
        const float offset = (toHole.x * velocity.z - toHole.z * velocity.x) / (velocity.x - velocity.z);
        EXPECT_LE(std::abs(offset), AIStateContext::AIM_OFFSET + 1e-4f);
        EXPECT_NEAR(velocity.y, 0.0f, 1e-4f);
        // The offset target is nearer the far reference point exactly when r > 0.
        EXPECT_NEAR(glm::length(velocity), offset > 0.0f ? AIFixture::FAR_SPEED : AIFixture::NEAR_SPEED, 1e-3f);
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
