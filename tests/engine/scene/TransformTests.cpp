/*
 * Fixes the conventions of transforms: what angles mean, the order in which they apply, and how
 * placement passes through parents. It also covers the change stamp and aiming at a point. Results
 * are compared within a small tolerance, since rotations leave rounding errors.
 */
#include "SceneFixture.h"

#include <glm/gtc/epsilon.hpp>

#include <functional>

namespace engine::test {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class TransformTest : public SceneFixture {
protected:
    // Asks the world for a scene on each call, so one test can make several unrelated root
    // objects.
    GameObject& Make(const char* name) { return world.CreateScene("S").CreateObject(name); }
};

TEST_F(TransformTest, EulerAnglesTurnForwardLikeTheGameExpects) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
    };
    // Forward is +z at rest. A turn of 90 about y takes it to +x, 90 about x points it down, and a
    // roll about z leaves it alone.
    for (const Case& c : {Case{{0, 90, 0}, {1, 0, 0}}, Case{{90, 0, 0}, {0, -1, 0}}, Case{{0, 0, 90}, {0, 0, 1}},
                          Case{{0, 180, 0}, {0, 0, -1}}}) {
        GameObject& object = Make("A");
        object.GetTransform().SetEulerAngles(c.euler);
        ExpectNear(object.GetTransform().Forward(), c.forward);
    }
}

TEST_F(TransformTest, EulerOrderIsZThenXThenY) {
    glm::quat q = Transform::FromEulerDegrees({30, 40, 50});
    // In a quaternion product the rightmost factor acts first, so this reads z by 50, then x by
    // 30, then y by 40.
    glm::quat expected = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0)) *
                         glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)) *
                         glm::angleAxis(glm::radians(50.0f), glm::vec3(0, 0, 1));
    // q and -q are the same rotation, so the dot product may come out near 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-5f);
    ExpectNear(Transform::ToEulerDegrees(q), {30, 40, 50});
}

TEST_F(TransformTest, WorldPlacementComposesThroughParents) {
    GameObject& parent = Make("P");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& child = parent.CreateChild("C");
    child.GetTransform().SetLocalPosition({0, 0, 1});
    // The local (0,0,1) is scaled to (0,0,2), turned 90 degrees about y to (2,0,0) and moved by 10
    // to (12,0,0).
    ExpectNear(child.GetTransform().Position(), {12, 0, 0});
    ExpectNear(child.GetTransform().Forward(), {1, 0, 0});

    child.GetTransform().SetPosition({10, 4, 0});
    // The way back: (10,4,0) less the parent's position is (0,4,0), which the turn about y does
    // not change, and dividing by the scale of 2 gives (0,2,0).
    ExpectNear(child.GetTransform().LocalPosition(), {0, 2, 0});

    // Detaching keeps the place in the world, so the local position has to be rewritten.
    child.SetParent(nullptr);
    ExpectNear(child.GetTransform().Position(), {10, 4, 0});
}

TEST_F(TransformTest, ChangeStampGrowsWithEveryChangeAboveOrAtTheObject) {
    GameObject& parent = Make("P");
    GameObject& child = parent.CreateChild("C");
    GameObject& other = Make("O");
    const Transform& transform = child.GetTransform();

    uint64_t stamp = transform.WorldChangeStamp();
    other.GetTransform().SetPosition({1, 0, 0});
    EXPECT_EQ(transform.WorldChangeStamp(), stamp) << "a change elsewhere";

    // The order matters: moving the other object counts as a change above the child only after the
    // child has been put under it. Before that, the same kind of move left the stamp alone.
    const std::function<void()> changes[] = {
        [&] { child.GetTransform().SetLocalPosition({0, 1, 0}); },
        [&] { parent.GetTransform().SetEulerAngles({0, 30, 0}); },
        [&] { parent.GetTransform().SetLocalScale({2, 2, 2}); },
        [&] { child.SetParent(&other); },
        [&] { other.GetTransform().SetPosition({2, 0, 0}); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_GT(transform.WorldChangeStamp(), stamp);
        // Taking the new stamp as the next baseline makes every change prove its own growth.
        stamp = transform.WorldChangeStamp();
    }
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTargetWithUpKept) {
    GameObject& object = Make("A");
    object.GetTransform().SetPosition({0, 1, 0});
    object.GetTransform().LookAt({3, 1, 4});
    // The target lies (3,0,4) away, a distance of 5, so the direction is (0.6,0,0.8).
    ExpectNear(object.GetTransform().Forward(), {0.6f, 0, 0.8f});
    ExpectNear(object.GetTransform().Up(), {0, 1, 0});
}

}  // namespace
}  // namespace engine::test
