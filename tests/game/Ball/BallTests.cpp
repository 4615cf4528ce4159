/*
 * Checks a ball's life from waiting to its single report, in a scene stepped by hand without
 * physics. A ball can end through a score or through either of two timers, one for standing nearly
 * still and one for total lifetime. These all lead to the same report, so several tests let two of
 * them meet and expect one result. BallFixture supplies the scene, the competitor that keeps raw
 * results and a counter of onScore runs; the ball must be initialized with that competitor before
 * it is thrown.
 */
#include "tests/game/Ball/BallFixture.h"

#include "game/Ball/BallThrower.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Frame counts below follow from this: 40 frames make the 2 s stall limit, 160 the 8 s lifetime.
constexpr double FRAME = 0.05;

class BallTest : public ::testing::Test, public BallFixture {
protected:
    void SetUp() override {
        ball = &MakeBall();
        ball->Initialize(source, nullptr);
        // The raw pointer dangles once the ball has removed itself; the handle can still be asked
        // whether it is alive.
        handle = engine::Handle<Ball>(ball);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) test.StepFrame(FRAME);
    }

    Ball* ball = nullptr;
    engine::Handle<Ball> handle;
};

TEST_F(BallTest, ReportsOnceThenRemovesItselfAtFrameEnd) {
    Throw(*ball, glm::vec3(0, 0, 5));
    ball->OnScore(30);
    // A second score after the first must change nothing: no further result and no further onScore
    // run.
    ball->OnScore(0);
    EXPECT_TRUE(ball->HasReported());
    EXPECT_THAT(source.rawResults, ElementsAre(30));
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(handle.IsAlive());
    test.world.FlushDestroyed();
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(BallTest, TimerFiringAfterTriggerInSameFrameIsIgnored) {
    Throw(*ball, glm::vec3(0.0f));
    Frames(39);         // the stall timer is 0.05 s from firing
    ball->OnScore(50);  // a trigger of this frame's physics phase
    // The fortieth frame completes the 2 s, so the stall timer comes due on a ball that has
    // already reported 50 and must not add a 0.
    test.StepFrame(FRAME);
    EXPECT_THAT(source.rawResults, ElementsAre(50));
    EXPECT_EQ(reports, 1);
}

TEST_F(BallTest, StallAndLifetimeInOneFrameReportOnce) {
    Throw(*ball, glm::vec3(0.0f));
    // One 9 s frame passes both limits together, so both timers come due in the same frame.
    test.StepFrame(9.0);
    EXPECT_THAT(source.rawResults, ElementsAre(0));
    EXPECT_EQ(reports, 1);
}

TEST_F(BallTest, StallCountdownRestartsWhenBumped) {
    Throw(*ball, glm::vec3(0.14f, 0, 0));
    Frames(38);  // 1.9 s slow
    // 0.2 m/s counts as moving while 0.14 m/s counts as stalled, so one frame at this speed
    // refills the countdown.
    ball->SetVelocity(glm::vec3(0.2f, 0, 0));
    test.StepFrame(FRAME);
    EXPECT_FLOAT_EQ(ball->GetTrapHandler()->Countdown(), TrapHandler::TIME_TO_DESTROY);
    ball->SetVelocity(glm::vec3(0.14f, 0, 0));
    // Slow time now totals 3.8 s, but just 1.9 s since the bump, so nothing is due yet. The three
    // frames after this bring it to 2.05 s, one frame over the limit to allow for rounding.
    Frames(38);
    EXPECT_THAT(source.rawResults, IsEmpty());
    Frames(3);
    EXPECT_THAT(source.rawResults, ElementsAre(0));
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(BallTest, StallCountdownRestartsAtEveryEnable) {
    Throw(*ball, glm::vec3(0.0f));
    Frames(30);
    ball->GetGameObject().SetActive(false);
    ball->GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(ball->GetTrapHandler()->Countdown(), TrapHandler::TIME_TO_DESTROY);
}

TEST_F(BallTest, RollingBallEndsAfterItsLifetime) {
    // At 5 m/s the stall countdown never runs down, which leaves the lifetime as the one timer
    // that can end this ball.
    Throw(*ball, glm::vec3(0, 0, 5));
    Frames(158);  // 7.9 s
    EXPECT_THAT(source.rawResults, IsEmpty());
    Frames(3);
    EXPECT_THAT(source.rawResults, ElementsAre(0));
}

TEST_F(BallTest, LifetimeStartsAgainWhenTheBallBecomesActive) {
    Throw(*ball, glm::vec3(0, 0, 5));
    Frames(100);
    ball->GetGameObject().SetActive(false);
    ball->GetGameObject().SetActive(true);
    auto* lifetime = ball->GetGameObject().GetComponent<BallLifeTimeTrapHandler>();
    EXPECT_FLOAT_EQ(lifetime->TimeLeft(), BallLifeTimeTrapHandler::LIFETIME);
}

TEST_F(BallTest, TimersStandStillAtTimeScaleZero) {
    Throw(*ball, glm::vec3(0.0f));
    Frames(10);
    const float countdown = ball->GetTrapHandler()->Countdown();
    auto* lifetime = ball->GetGameObject().GetComponent<BallLifeTimeTrapHandler>();
    const float timeLeft = lifetime->TimeLeft();
    test.time.SetTimeScale(0.0f);
    // 400 frames would be 20 s at normal speed, more than either timer allows.
    Frames(400);
    EXPECT_THAT(source.rawResults, IsEmpty());
    EXPECT_FLOAT_EQ(ball->GetTrapHandler()->Countdown(), countdown);
    EXPECT_FLOAT_EQ(lifetime->TimeLeft(), timeLeft);
}

TEST_F(BallTest, ReadyToThrowRestoresWaitingPhysics) {
    Throw(*ball, glm::vec3(0.0f));
    engine::Rigidbody& body = *ball->GetRB();
    // Read before the next line overwrites it, since ReadyToThrow has to bring back exactly this
    // value.
    const float defaultThreshold = body.SleepThreshold();
    body.SetSleepThreshold(0.0f);
    body.SetMass(1.0f);
    ball->ReadyToThrow();
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_FLOAT_EQ(body.Mass(), Ball::WAITING_MASS);
    EXPECT_FLOAT_EQ(body.SleepThreshold(), defaultThreshold);
}

// Made before the throw: the effect shows the competitor's strike at that moment.
TEST(Ball, StrikeEffectFollowsTheSourceWhenInitialized) {
    BallFixture fixture;
    Ball& plain = fixture.MakeBall();
    plain.Initialize(fixture.source, nullptr);
    // Armed between the two Initialize calls: the first ball must not gain the effect afterwards,
    // the second must show it.
    fixture.source.ArmStrike();
    Ball& striking = fixture.MakeBall();
    striking.Initialize(fixture.source, nullptr);

    EXPECT_FALSE(plain.GetGameObject().FindChild("StrikeEffect")->ActiveSelf());
    EXPECT_TRUE(striking.GetGameObject().FindChild("StrikeEffect")->ActiveSelf());
}

TEST(Ball, SetSkinReplacesThePreviousSkinChild) {
    BallFixture fixture;
    Ball& ball = fixture.MakeBall(glm::vec3(1, 2, 3));
    const engine::Prefab red{"Red", [](engine::GameObject&) {}};
    const engine::Prefab blue{"Blue", [](engine::GameObject&) {}};
    ball.Initialize(fixture.source, &red);
    // The child is found under its prefab's name, and held by handle because replacing the skin
    // destroys it.
    engine::Handle<engine::GameObject> first(ball.GetGameObject().FindChild("Red"));
    ASSERT_TRUE(first.IsAlive());
    EXPECT_EQ(first->GetTransform().Position(), glm::vec3(1, 2, 3));

    ball.SetSkin(&blue);
    // The old skin is removed only when pending destructions are carried out, so its handle is
    // checked after this.
    fixture.test.world.FlushDestroyed();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_NE(ball.GetGameObject().FindChild("Blue"), nullptr);
}

// Makes the base class's preparation step callable on its own; both throw vectors are ignored, so
// the ball is readied but not launched.
class TestThrower final : public BallThrower {
public:
    TestThrower() : BallThrower(nullptr, 1.0f, nullptr) {}
    void ThrowBall(const glm::vec3&, const glm::vec3&) override { PrepareBallForThrow(); }
};

TEST(BallThrower, PrepareActivatesTheBallWithPhysicsOn) {
    BallFixture fixture;
    Ball& ball = fixture.MakeBall();  // made inactive, readied before it was ever active
    ball.ReadyToThrow();
    // Confirms the starting state, so that the later check proves the thrower switched physics on.
    ASSERT_TRUE(ball.GetRB()->IsKinematic());
    TestThrower thrower;
    thrower.SetBall(&ball);
    thrower.ThrowBall(glm::vec3(0.0f), glm::vec3(0.0f));
    EXPECT_TRUE(ball.GetGameObject().ActiveSelf());
    EXPECT_FALSE(ball.GetRB()->IsKinematic());
}

}  // namespace
}  // namespace game::test
