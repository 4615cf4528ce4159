#include "PhysicsSandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

PhysicsSettings NoGravity() {
    PhysicsSettings settings;
    settings.gravity = glm::vec3(0.0f);
    return settings;
}

// A ball sliding along +x through a trigger box at the origin, without gravity.
class TriggerPass : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.Box("Gate", glm::vec3(0.0f), glm::vec3(1.0f), true);
        ball = &sandbox.Ball("Ball", glm::vec3(-2.0f, 0.0f, 0.0f));
        ball->GetComponent<Rigidbody>()->SetLinearVelocity(glm::vec3(4.0f, 0.0f, 0.0f));
    }

    PhysicsSandbox sandbox{NoGravity()};
    GameObject* ball = nullptr;
};

TEST_F(TriggerPass, EnterFiresOncePerEntryAndExitOnLeaving) {
    sandbox.RunFor(0.4);  // inside the gate over many steps
    EXPECT_THAT(sandbox.journal, ElementsAre("Gate trigger-enter Ball", "Ball trigger-enter Gate"));

    sandbox.RunFor(0.6);
    EXPECT_THAT(sandbox.journal, ElementsAre("Gate trigger-enter Ball", "Ball trigger-enter Gate",
                                             "Gate trigger-exit Ball", "Ball trigger-exit Gate"));

    // Back through the gate: a second entry is a second enter.
    sandbox.journal.clear();
    ball->GetComponent<Rigidbody>()->SetLinearVelocity(glm::vec3(-4.0f, 0.0f, 0.0f));
    sandbox.RunFor(1.0);
    EXPECT_THAT(sandbox.journal, ElementsAre("Gate trigger-enter Ball", "Ball trigger-enter Gate",
                                             "Gate trigger-exit Ball", "Ball trigger-exit Gate"));
}

TEST_F(TriggerPass, TriggerHasNoPhysicalResponse) {
    sandbox.RunFor(1.0);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->LinearVelocity().x, 4.0f, 1e-4f);
    EXPECT_NEAR(ball->GetTransform().Position().x, 2.0f, 0.05f);
}

TEST_F(TriggerPass, InactiveTriggerTakesNoPartAndRejoinsWhenActivated) {
    GameObject& gate = *sandbox.scene.FindRoot("Gate");
    gate.SetActive(false);
    sandbox.RunFor(1.0);
    EXPECT_THAT(sandbox.journal, IsEmpty());

    gate.SetActive(true);
    ball->GetComponent<Rigidbody>()->SetLinearVelocity(glm::vec3(-4.0f, 0.0f, 0.0f));
    sandbox.RunFor(0.5);
    EXPECT_THAT(sandbox.journal, ElementsAre("Gate trigger-enter Ball", "Ball trigger-enter Gate"));
}

TEST_F(TriggerPass, TimeScaleZeroFreezesTheWorldAndDeliversNothing) {
    sandbox.time.SetTimeScale(0.0f);
    const glm::vec3 start = ball->GetTransform().Position();
    sandbox.RunFor(1.0);
    EXPECT_EQ(ball->GetTransform().Position(), start);
    EXPECT_THAT(sandbox.journal, IsEmpty());

    sandbox.time.SetTimeScale(1.0f);
    sandbox.RunFor(0.4);
    EXPECT_THAT(sandbox.journal, ElementsAre("Gate trigger-enter Ball", "Ball trigger-enter Gate"));
}

// A trigger riding on a moving ball is placed anew before every fixed step, not only before a
// frame's first: at 12 m/s (0.1 m a step) the sensor, a metre ahead of the ball, overlaps the
// small target only where the first of a frame's two steps leaves it. The sensor, standing
// apart at first, is put on the ball before the first frame, or after one.
class RidingTrigger : public ::testing::TestWithParam<int> {};

TEST_P(RidingTrigger, FollowsItsBallAtEveryFixedStep) {
    const int framesBefore = GetParam();
    PhysicsSandbox sandbox{NoGravity()};
    GameObject& ball = sandbox.Ball("Ball", glm::vec3(0.0f));
    ball.GetComponent<Rigidbody>()->SetLinearVelocity(glm::vec3(12.0f, 0.0f, 0.0f));
    sandbox.Ball("Target", glm::vec3(1.1f + 0.2f * static_cast<float>(framesBefore), 0.0f, 0.0f), 0.02f);
    GameObject& sensor = sandbox.scene.CreateObject("Sensor");
    sensor.GetTransform().SetPosition({0.0f, 5.0f, 0.0f});
    sensor.AddComponent<BoxCollider>(glm::vec3(0.05f)).SetTrigger(true);
    sensor.AddComponent<ContactProbe>(sandbox.journal);
    for (int i = 0; i < framesBefore; ++i) sandbox.Frame();
    sensor.SetParent(&ball, false);
    sensor.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});

    sandbox.Frame();
    EXPECT_THAT(sandbox.journal, ::testing::Contains("Sensor trigger-enter Target"));
}

INSTANTIATE_TEST_SUITE_P(SensorAdded, RidingTrigger, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "BeforeTheFirstFrame" : "AfterAFrame"; });

// A ball dropped onto a static floor whose top is at y = 0.
class FloorDrop : public ::testing::Test {
protected:
    void SetUp() override {
        floor = &sandbox.Box("Floor", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(10.0f, 1.0f, 10.0f));
        ball = &sandbox.Ball("Ball", glm::vec3(0.0f, 1.0f, 0.0f));
    }
    ContactProbe& Probe(GameObject& object) { return *object.GetComponent<ContactProbe>(); }

    PhysicsSandbox sandbox;
    GameObject* floor = nullptr;
    GameObject* ball = nullptr;
};

TEST_F(FloorDrop, CollisionEntersWithContactPointsThenStaysThenExits) {
    sandbox.RunFor(1.5);
    EXPECT_THAT(sandbox.journal, ElementsAre("Floor collision-enter Ball", "Ball collision-enter Floor"));
    const Collision& onBall = Probe(*ball).lastEnter;
    ASSERT_FALSE(onBall.contacts.empty());
    EXPECT_NEAR(onBall.contacts[0].point.y, 0.0f, 0.01f);
    EXPECT_NEAR(onBall.contacts[0].normal.y, 1.0f, 1e-3f);  // from the floor towards the ball
    EXPECT_LT(onBall.relativeVelocity.y, -3.0f);            // the ball was falling onto the floor
    EXPECT_NEAR(Probe(*floor).lastEnter.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_GT(Probe(*ball).stays, 30);
    EXPECT_FALSE(Probe(*ball).lastStay.contacts.empty());
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.2f, 0.01f);

    // Lifted off by game code.
    ball->GetTransform().SetPosition(glm::vec3(0.0f, 3.0f, 0.0f));
    sandbox.Frame();
    EXPECT_THAT(sandbox.journal, ElementsAre("Floor collision-enter Ball", "Ball collision-enter Floor",
                                             "Floor collision-exit Ball", "Ball collision-exit Floor"));
}

// Counts its stays; a type derived from it overrides nothing itself.
class StayCounter : public Component {
public:
    void OnCollisionStay(const Collision&) override { ++stays; }
    int stays = 0;
};
class DerivedStayCounter : public StayCounter {};
class TriggerListener : public Component {
public:
    void OnTriggerExit(GameObject&) override {}
};

// Deliveries skip the components whose type overrides no callback of the contact's kind.
TEST_F(FloorDrop, ContactsReachHandlersInheritedFromABaseType) {
    auto& counter = ball->AddComponent<DerivedStayCounter>();
    EXPECT_TRUE(counter.HearsCollisions());
    EXPECT_FALSE(counter.HearsTriggers());
    auto& listener = ball->AddComponent<TriggerListener>();
    EXPECT_TRUE(listener.HearsTriggers());
    EXPECT_FALSE(listener.HearsCollisions());
    EXPECT_FALSE(ball->GetComponent<Rigidbody>()->HearsCollisions());
    sandbox.RunFor(1.5);
    EXPECT_EQ(counter.stays, Probe(*ball).stays);
    EXPECT_GT(counter.stays, 30);
}

TEST_F(FloorDrop, InactiveFloorLetsTheBallFallAndCatchesItAgainOnceActive) {
    floor->SetActive(false);
    sandbox.RunFor(0.5);
    EXPECT_LT(ball->GetTransform().Position().y, 0.0f);
    EXPECT_THAT(sandbox.journal, IsEmpty());

    floor->SetActive(true);
    ball->GetTransform().SetPosition(glm::vec3(0.0f, 1.0f, 0.0f));
    ball->GetComponent<Rigidbody>()->SetLinearVelocity(glm::vec3(0.0f));
    sandbox.RunFor(1.5);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.2f, 0.01f);
    EXPECT_THAT(sandbox.journal, ElementsAre("Floor collision-enter Ball", "Ball collision-enter Floor"));
}

TEST_F(FloorDrop, MovedStaticColliderIsFollowedAndWakesWhatRestsOnIt) {
    sandbox.RunFor(4.0);
    ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
    floor->GetTransform().SetPosition(glm::vec3(0.0f, -2.5f, 0.0f));
    sandbox.RunFor(1.5);
    EXPECT_NEAR(ball->GetTransform().Position().y, -1.8f, 0.01f);
}

TEST_F(FloorDrop, StaticColliderMovedThroughItsParentIsFollowed) {
    GameObject& holder = sandbox.scene.CreateObject("Holder");
    floor->SetParent(&holder);
    sandbox.RunFor(4.0);
    ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
    const float restingHeight = ball->GetTransform().Position().y;
    holder.GetTransform().SetPosition(glm::vec3(0.0f, -2.5f, 0.0f));
    sandbox.RunFor(1.5);
    EXPECT_NEAR(ball->GetTransform().Position().y, restingHeight - 2.5f, 0.01f);
}

TEST_F(FloorDrop, HandlerDestroyingTheOtherObjectIsSafe) {
    // Each side destroys the other on enter: the first to hear wins, the other hears nothing.
    Probe(*floor).onEnter = [&](GameObject& other) { sandbox.world.Destroy(other); };
    Probe(*ball).onEnter = [&](GameObject& other) { sandbox.world.Destroy(other); };
    sandbox.RunFor(1.5);
    EXPECT_THAT(sandbox.journal, ElementsAre("Floor collision-enter Ball"));
    EXPECT_EQ(sandbox.scene.FindRoot("Ball"), nullptr);
    EXPECT_NE(sandbox.scene.FindRoot("Floor"), nullptr);
}

TEST_F(FloorDrop, HandlerDeactivatingTheOtherObjectEndsThePairWithAnExitToTheSurvivor) {
    Probe(*floor).onEnter = [](GameObject& other) { other.SetActive(false); };
    sandbox.RunFor(1.5);
    EXPECT_THAT(sandbox.journal, ElementsAre("Floor collision-enter Ball", "Floor collision-exit Ball"));
}

}  // namespace
}  // namespace engine::test
