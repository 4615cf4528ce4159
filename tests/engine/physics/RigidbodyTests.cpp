/*
 * Exercises a rigidbody's state changes: kinematic switching, mass, drag, impulses and sleep, and
 * finally the repeatability of a whole simulation. Each test builds its own sandbox, so no state
 * passes between them. Most turn gravity off, so that a speed or distance can be worked out by
 * hand from the values set. Properties are often read right after a setter, without a frame
 * between, because changes must show at once and not only after the next step.
 */
#include "PhysicsSandbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::test {
namespace {

PhysicsSettings NoGravity() {
    PhysicsSettings settings;
    settings.gravity = glm::vec3(0.0f);
    return settings;
}

TEST(Rigidbody, KinematicToDynamicKeepsTheMass) {
    PhysicsSandbox sandbox;
    GameObject& ball = sandbox.Ball("Ball", glm::vec3(0.0f, 2.0f, 0.0f));
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetKinematic(true);
    // The mass is set while the body is kinematic, so it has to be remembered until the body turns
    // dynamic.
    body.SetMass(100.0f);
    sandbox.RunFor(0.5);
    EXPECT_EQ(ball.GetTransform().Position(), glm::vec3(0.0f, 2.0f, 0.0f));  // kinematic: gravity does not move it

    body.SetKinematic(false);
    EXPECT_FLOAT_EQ(body.Mass(), 100.0f);
    EXPECT_EQ(body.LinearVelocity(), glm::vec3(0.0f));
    body.AddImpulse(glm::vec3(0.0f, 0.0f, 100.0f));
    // An impulse changes velocity by impulse / mass: 100 / 100 = 1. Any other mass after the
    // switch would show here.
    EXPECT_NEAR(body.LinearVelocity().z, 1.0f, 1e-5f);
    sandbox.RunFor(0.5);
    EXPECT_LT(ball.GetTransform().Position().y, 1.0f);  // dynamic again: it falls

    // Both switches happen with no step between them, and the mass must survive that too: the
    // sideways impulse again gives 100 / 100 = 1.
    body.SetKinematic(true);
    body.SetKinematic(false);
    body.AddImpulse(glm::vec3(100.0f, 0.0f, 0.0f));
    EXPECT_NEAR(body.LinearVelocity().x, 1.0f, 1e-5f);
}

// Drag grows with the square of the speed: dv/dt = -drag v^2, so 1/v grows by drag per second and
// per metre the speed falls by about the same fraction however fast (v = v0 exp(-drag x)); after
// a second the fast body has gone much farther but is hardly faster. A negative drag is none.
TEST(Rigidbody, DragTakesTheSameFractionOfTheSpeedPerMetreHoweverFast) {
    constexpr float DRAG = 0.5f;  // per metre
    PhysicsSandbox sandbox(NoGravity());
    auto launch = [&](const char* name, float x, float speed, float drag) -> Rigidbody& {
        Rigidbody& body = *sandbox.Ball(name, glm::vec3(x, 0.0f, 0.0f)).GetComponent<Rigidbody>();
        body.SetDrag(drag);
        body.SetLinearVelocity(glm::vec3(0.0f, 0.0f, speed));
        return body;
    };
    Rigidbody& fast = launch("Fast", 0.0f, 20.0f, DRAG);
    Rigidbody& slow = launch("Slow", 5.0f, 2.0f, DRAG);
    // The negative drag is stored as zero, so this body serves as the control that keeps its 2
    // m/s.
    Rigidbody& free = launch("Free", 10.0f, 2.0f, -1.0f);
    EXPECT_EQ(free.Drag(), 0.0f);
    sandbox.RunFor(1.0);

    for (const Rigidbody* body : {&fast, &slow}) {
        const float travelled = body->GetTransform().Position().z;
        const float start = body == &fast ? 20.0f : 2.0f;
        // From 1/v = 1/v0 + drag * t at one second: the fast body drops from 20 to 20 / 11 = 1.82,
        // the slow one from 2 to 2 / 2 = 1.
        EXPECT_NEAR(body->Speed(), start / (1.0f + DRAG * start), 1e-3f);  // after one second
        // The distance form depends on positions summed over discrete steps, so it is allowed 5
        // percent where the speed alone gets 0.001.
        EXPECT_NEAR(body->Speed(), start * std::exp(-DRAG * travelled), 0.05f * body->Speed());
    }
    // The exact distances are ln(1 + drag * v0) / drag: ln(11) / 0.5 = 4.8 m against ln(2) / 0.5 =
    // 1.39 m, a ratio of about 3.5.
    EXPECT_GT(fast.GetTransform().Position().z, 3.0f * slow.GetTransform().Position().z);
    EXPECT_LT(fast.Speed(), 2.0f * slow.Speed());
    EXPECT_NEAR(free.Speed(), 2.0f, 1e-4f);
}

TEST(Rigidbody, MassChangeKeepsTheVelocity) {
    PhysicsSandbox sandbox(NoGravity());
    GameObject& ball = sandbox.Ball("Ball", glm::vec3(0.0f));
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetLinearVelocity(glm::vec3(3.0f, 0.0f, 0.0f));
    sandbox.RunFor(0.25);

    body.SetMass(5.0f);
    EXPECT_NEAR(body.LinearVelocity().x, 3.0f, 1e-5f);
    sandbox.RunFor(0.25);
    EXPECT_NEAR(body.Speed(), 3.0f, 1e-5f);
    body.AddImpulse(glm::vec3(5.0f, 0.0f, 0.0f));
    // The new mass counts for the impulse: 5 / 5 = 1 on top of the 3 already there.
    EXPECT_NEAR(body.LinearVelocity().x, 4.0f, 1e-5f);

    body.SetMass(0.0f);  // rejected
    EXPECT_FLOAT_EQ(body.Mass(), 5.0f);
}

TEST(Rigidbody, ThrowFromInactiveKinematicStartsWithTheGivenVelocity) {
    PhysicsSandbox sandbox(NoGravity());
    GameObject& ball = sandbox.Ball("Ball", glm::vec3(0.0f));
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetKinematic(true);
    ball.SetActive(false);
    // One frame runs while the ball is inactive and kinematic, so that the activation, the switch
    // to dynamic and the new velocity all fall between two steps. None may undo another: the ball
    // must cover 6 * 0.5 = 3 m.
    sandbox.Frame();

    ball.SetActive(true);
    body.SetKinematic(false);
    body.SetLinearVelocity(glm::vec3(0.0f, 0.0f, 6.0f));
    sandbox.RunFor(0.5);
    EXPECT_NEAR(body.LinearVelocity().z, 6.0f, 1e-4f);
    EXPECT_NEAR(ball.GetTransform().Position().z, 3.0f, 0.02f);
}

TEST(Rigidbody, KinematicBodyFollowsItsObjectAndPushesDynamicBodies) {
    PhysicsSandbox sandbox(NoGravity());
    GameObject& pusher = sandbox.Ball("Pusher", glm::vec3(-1.0f, 0.0f, 0.0f), 0.3f);
    pusher.GetComponent<Rigidbody>()->SetKinematic(true);
    GameObject& ball = sandbox.Ball("Ball", glm::vec3(0.0f));
    for (int frame = 0; frame < 60; ++frame) {
        // The pusher moves 0.02 m a frame, or 1.2 m/s, and ends at -1 + 60 * 0.02 = 0.2. With
        // radii 0.3 and 0.2 the two touch once it reaches -0.5, after 25 frames.
        pusher.GetTransform().SetPosition(glm::vec3(-1.0f + 0.02f * static_cast<float>(frame + 1), 0.0f, 0.0f));
        sandbox.Frame();
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 0.2f, 1e-5f);
    EXPECT_GT(ball.GetTransform().Position().x, 0.4f);
    // The ball must have taken on speed from the pusher's motion, not merely been shifted out of
    // an overlap.
    EXPECT_GT(ball.GetComponent<Rigidbody>()->LinearVelocity().x, 0.5f);
}

struct SleepCase {
    const char* name;
    float threshold;
    bool sleeps;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of its raw bytes.
void PrintTo(const SleepCase& sleepCase, std::ostream* os) { *os << sleepCase.name; }

class RigidbodySleep : public ::testing::TestWithParam<SleepCase> {};

TEST_P(RigidbodySleep, SlowBodySleepsUnlessTheThresholdIsZero) {
    PhysicsSandbox sandbox(NoGravity());
    GameObject& ball = sandbox.Ball("Ball", glm::vec3(0.0f));
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetSleepThreshold(GetParam().threshold);
    body.SetLinearVelocity(glm::vec3(0.05f, 0.0f, 0.0f));
    sandbox.RunFor(4.0);
    EXPECT_EQ(body.IsSleeping(), GetParam().sleeps);
    // Falling asleep also clears the remaining speed, while a zero threshold leaves the 0.05 m/s
    // as it was.
    EXPECT_NEAR(body.Speed(), GetParam().sleeps ? 0.0f : 0.05f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, RigidbodySleep,
                         ::testing::Values(SleepCase{"Default", Rigidbody::DEFAULT_SLEEP_THRESHOLD, true},
                                           SleepCase{"Zero", 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Balls knocking into each other on a floor; returns where they all end.
std::vector<glm::vec3> RunPileUp() {
    PhysicsSandbox sandbox;
    sandbox.Box("Floor", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(20.0f, 1.0f, 20.0f));
    std::vector<GameObject*> balls;
    for (int i = 0; i < 6; ++i) {
        // Each ball starts 0.45 m above the one before, more than the 0.4 m diameter, so none
        // overlap at the start. The differing offsets and velocities make them meet off-centre.
        GameObject& ball = sandbox.Ball("Ball" + std::to_string(i), glm::vec3(0.13f * i, 0.5f + 0.45f * i, 0.07f * i));
        ball.GetComponent<Rigidbody>()->SetLinearVelocity(glm::vec3(1.0f - 0.3f * i, 0.0f, 0.5f * i));
        balls.push_back(&ball);
    }
    sandbox.RunFor(3.0);
    std::vector<glm::vec3> positions;
    // The positions are copied out because the balls go away with the sandbox on return.
    for (GameObject* ball : balls) positions.push_back(ball->GetTransform().Position());
    return positions;
}

TEST(PhysicsWorld, IdenticalRunsGiveIdenticalPositions) {
    const std::vector<glm::vec3> first = RunPileUp();
    const std::vector<glm::vec3> second = RunPileUp();
    ASSERT_EQ(first.size(), second.size());
    // Exact equality is intended: a tolerance would hide small differences in order or rounding
    // that grow with every collision.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "ball " << i;
}

}  // namespace
}  // namespace engine::test
