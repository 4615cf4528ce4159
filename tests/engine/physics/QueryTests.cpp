/*
 * Checks which colliders a raycast reports and which layer pairs collide. The fixture registers
 * two extra layers before the physics world is built, and the tests then move single colliders
 * onto them by name. One test queries without running a frame; the other lets balls fall and reads
 * where they end.
 */
#include "PhysicsSandbox.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

PhysicsSettings WithLayers() {
    PhysicsSettings settings;
    const int ball = settings.layers.Add("Ball");
    const int ghost = settings.layers.Add("Ghost");
    // Only this pair is switched off; both layers still collide with the default one, which the
    // second test relies on.
    settings.layers.SetCollides(ball, ghost, false);
    return settings;
}

class PhysicsQuery : public ::testing::Test {
protected:
    PhysicsSandbox sandbox{WithLayers()};
    const CollisionLayers& layers = sandbox.physics->Layers();
};

TEST_F(PhysicsQuery, RaycastFindsTheNearestSolidColliderOnTheMask) {
    sandbox.Box("Trigger", glm::vec3(0.0f, 0.0f, 2.0f), glm::vec3(1.0f), true);
    GameObject& ghost = sandbox.Box("GhostWall", glm::vec3(0.0f, 0.0f, 4.0f), glm::vec3(1.0f));
    ghost.GetComponent<BoxCollider>()->SetLayer(layers.IndexOf("Ghost"));
    sandbox.Box("Wall", glm::vec3(0.0f, 0.0f, 6.0f), glm::vec3(1.0f));

    // The direction has length 2, yet the distance comes back in world units: the ghost's near
    // face is at 4 - 0.5 = 3.5. The trigger's face at 1.5 is nearer but is passed over.
    auto hit = sandbox.physics->Raycast(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 2.0f), 10.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object, &ghost);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 3.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);

    auto masked = sandbox.physics->Raycast(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), 10.0f,
                                           layers.MaskOf({"Default"}));
    ASSERT_TRUE(masked.has_value());
    EXPECT_EQ(masked->object->Name(), "Wall");

    // The nearest solid face, at 3.5, is beyond a reach of 3. A zero direction gives no hit at
    // all.
    EXPECT_FALSE(sandbox.physics->Raycast(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f), 3.0f).has_value());
    EXPECT_FALSE(sandbox.physics->Raycast(glm::vec3(0.0f), glm::vec3(0.0f), 10.0f).has_value());
}

TEST_F(PhysicsQuery, LayersThatDoNotCollidePassThroughEachOther) {
    GameObject& floor = sandbox.Box("Floor", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(10.0f, 1.0f, 10.0f));
    floor.GetComponent<BoxCollider>()->SetLayer(layers.IndexOf("Ghost"));
    GameObject& ball = sandbox.Ball("Ball", glm::vec3(0.0f, 1.0f, 0.0f));
    ball.GetComponent<SphereCollider>()->SetLayer(layers.IndexOf("Ball"));
    GameObject& other = sandbox.Ball("Other", glm::vec3(3.0f, 1.0f, 0.0f));  // default layer
    sandbox.RunFor(1.5);
    EXPECT_LT(ball.GetTransform().Position().y, -1.0f);
    EXPECT_NEAR(other.GetTransform().Position().y, 0.2f, 0.01f);
}

}  // namespace
}  // namespace engine::test
