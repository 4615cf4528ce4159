/*
 * Simulates balls rolling and falling at speed, where contact handling is most easily upset: on a
 * slope, against thin boards, and over the seams of a triangle mesh. The balls share one setup
 * helper that gives them the same material, continuous collision and light angular damping.
 * Expected end positions come from the geometry of slope, wall and board. The mesh test runs a
 * second sandbox with a plain box in step with the first, as the reference for undisturbed
 * rolling.
 */
#include "PhysicsSandbox.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine::test {
namespace {

using ::testing::Contains;

constexpr PhysicsMaterial BALL_MATERIAL{0.5f, 0.02f, 0.0f};

void MakeRollingBall(GameObject& ball) {
    ball.GetComponent<SphereCollider>()->SetMaterial(BALL_MATERIAL);
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetContinuousCollision(true);
    body.SetAngularDamping(0.05f);
}

TEST(Rolling, BallReleasedOnASlopeRollsDownAndStopsAgainstTheWall) {
    PhysicsSandbox sandbox;
    const float angle = glm::radians(15.0f);
    // The slope's top surface runs through the origin and falls towards +x.
    GameObject& slope = sandbox.Box("Slope", glm::vec3(std::sin(angle) * -0.1f, std::cos(angle) * -0.1f, 0.0f),
                                    glm::vec3(8.0f, 0.2f, 2.0f));
    // Turning by -15 degrees about z lowers the +x end and tilts the top's normal to (sin, cos).
    // The box centre lies half the thickness, 0.1, back along that normal, which puts the top
    // through the origin.
    slope.GetTransform().SetRotation(glm::angleAxis(-angle, glm::vec3(0.0f, 0.0f, 1.0f)));
    sandbox.Box("Wall", glm::vec3(3.1f, -3.0f * std::tan(angle), 0.0f), glm::vec3(0.2f, 4.0f, 2.0f));
    // At x = -3 the surface is at 3 tan(15°) = 0.80. A touching ball's centre is 0.2 / cos(15°) =
    // 0.207 above it, so 0.25 starts the ball about 4 cm clear.
    GameObject& ball = sandbox.Ball("Ball", glm::vec3(-3.0f, 3.0f * std::tan(angle) + 0.25f, 0.0f));
    MakeRollingBall(ball);

    sandbox.RunFor(1.0);
    EXPECT_LT(ball.GetComponent<Rigidbody>()->AngularVelocity().z, -1.0f);  // rolling towards +x
    sandbox.RunFor(7.0);
    const glm::vec3 end = ball.GetTransform().Position();
    // The wall's near face is at 3.1 - 0.1 = 3.0, less the ball's radius of 0.2.
    EXPECT_NEAR(end.x, 2.8f, 0.05f);
    EXPECT_NEAR(end.y, -2.8f * std::tan(angle) + 0.2f / std::cos(angle), 0.05f);  // on the surface, not through it
    EXPECT_LT(ball.GetComponent<Rigidbody>()->Speed(), 0.05f);
    EXPECT_THAT(sandbox.journal, Contains("Ball collision-enter Wall"));
}

struct TunnelCase {
    const char* name;
    float radius;
    bool meshBoard;  // a zero-thickness triangle mesh, else a 1 cm thick box
};

void PrintTo(const TunnelCase& tunnelCase, std::ostream* os) { *os << tunnelCase.name; }

class RollingTunnel : public ::testing::TestWithParam<TunnelCase> {};

TEST_P(RollingTunnel, FastSmallBallDoesNotPassThroughAThinBoard) {
    PhysicsSandbox sandbox;
    if (GetParam().meshBoard) {
        // A single cell makes two triangles, and the ball comes down on the diagonal they share.
        sandbox.Grid("Board", glm::vec3(0.0f), 4.0f, 1);
    } else {
        sandbox.Box("Board", glm::vec3(0.0f, -0.005f, 0.0f), glm::vec3(4.0f, 0.01f, 4.0f));
    }
    // Starts where a whole step of travel would carry its centre past the board.
    const float radius = GetParam().radius;
    // At 27 m/s a fixed step of 1/120 s covers 0.225 m. After four steps the gap is about 0.0225,
    // and a fifth unchecked step would put the centre at radius - 0.2025: -0.15 for the small ball
    // and just below zero for the 0.2 m one.
    GameObject& ball = sandbox.Ball("Ball", glm::vec3(0.0f, radius + 0.0225f + 4.0f * 0.225f, 0.0f), radius);
    MakeRollingBall(ball);
    ball.GetComponent<Rigidbody>()->SetLinearVelocity(glm::vec3(0.0f, -27.0f, 0.0f));
    sandbox.RunFor(0.5);
    EXPECT_GT(ball.GetTransform().Position().y, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Boards, RollingTunnel,
                         ::testing::Values(TunnelCase{"SmallBallOnThinBox", 0.05f, false},
                                           TunnelCase{"SmallBallOnMesh", 0.05f, true},
                                           TunnelCase{"BallOnMesh", 0.2f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A ball rolling diagonally from (-3, -3), so it crosses every kind of mesh seam, vertices included.
Rigidbody& RollDiagonally(PhysicsSandbox& sandbox) {
    GameObject& ball = sandbox.Ball("Ball", glm::vec3(-3.0f, 0.2f, -3.0f));
    MakeRollingBall(ball);
    Rigidbody& body = *ball.GetComponent<Rigidbody>();
    body.SetLinearVelocity(glm::vec3(2.5f, 0.0f, 2.5f));
    // Rolling without slipping needs a spin of speed / radius, 12.5 rad/s about +x for the motion
    // along z and about -z for the motion along x. The contact point then stands still, so
    // friction has no slip to correct.
    body.SetAngularVelocity(glm::vec3(2.5f, 0.0f, -2.5f) / 0.2f);
    return body;
}

TEST(Rolling, BallRollsAcrossAMeshBoardAsOnAFlatBoxAndDropsThroughItsHole) {
    PhysicsSandbox flat;
    flat.Box("Board", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(8.0f, 1.0f, 8.0f));
    Rigidbody& reference = RollDiagonally(flat);

    PhysicsSandbox sandbox;
    // 8 m board of 0.25 m cells with a 1 m hole around (2.5, 0, 2.5).
    sandbox.Grid("Board", glm::vec3(0.0f), 8.0f, 32,
                 [](int column, int row) { return column >= 24 && column < 28 && row >= 24 && row < 28; });
    // The trigger spans y from -0.8 to -0.4, wholly below the board, so a ball can enter it only
    // by dropping through the hole.
    sandbox.Box("Hole", glm::vec3(2.5f, -0.6f, 2.5f), glm::vec3(1.0f, 0.4f, 1.0f), true);
    Rigidbody& body = RollDiagonally(sandbox);
    const Transform& ball = body.GetTransform();

    float highest = 0.0f;
    float fastestVertical = 0.0f;
    // Stops before the hole's edge at x = 2, so the drop does not count as a hop. The time limit
    // ends the loop if the ball gets stuck.
    while (ball.Position().x < 1.7f && sandbox.time.GameTime() < 5.0) {
        sandbox.Frame();
        flat.Frame();
        highest = std::max(highest, ball.Position().y);
        fastestVertical = std::max(fastestVertical, std::abs(body.LinearVelocity().y));
    }
    EXPECT_LT(highest, 0.201f);  // no hops at the seams
    EXPECT_LT(fastestVertical, 0.01f);
    // Both worlds have run the same number of frames, so the speeds can be compared directly; a
    // seam that braked the ball would show as a loss.
    EXPECT_NEAR(body.Speed(), reference.Speed(), 0.01f * reference.Speed());

    sandbox.RunFor(1.0);
    EXPECT_THAT(sandbox.journal, Contains("Ball trigger-enter Hole"));
    EXPECT_LT(ball.Position().y, -0.2f);
}

}  // namespace
}  // namespace engine::test
