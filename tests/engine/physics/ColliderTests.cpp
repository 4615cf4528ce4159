#include "PhysicsSandbox.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CompoundCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine::test {
namespace {

struct RestCase {
    const char* name;
    std::function<void(GameObject&)> build;  // adds the colliders to a dynamic object
    float restingHeight;                     // of the object's origin above the floor
};

void PrintTo(const RestCase& restCase, std::ostream* os) { *os << restCase.name; }

class ColliderRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(ColliderRest, DroppedBodyRestsOnTheFloorAtItsShapesHeight) {
    PhysicsSandbox sandbox;
    sandbox.Box("Floor", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(10.0f, 1.0f, 10.0f));
    GameObject& body = sandbox.scene.CreateObject("Body");
    body.GetTransform().SetPosition(glm::vec3(0.0f, 2.0f, 0.0f));
    body.AddComponent<Rigidbody>().SetFreezeRotation(true);
    GetParam().build(body);  // colliders added after the body: it is reshaped before the first step
    sandbox.RunFor(2.0);
    EXPECT_NEAR(body.GetTransform().Position().y, GetParam().restingHeight, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderRest,
    ::testing::Values(
        RestCase{"Sphere", [](GameObject& o) { o.AddComponent<SphereCollider>(0.3f); }, 0.3f},
        RestCase{"Box", [](GameObject& o) { o.AddComponent<BoxCollider>(glm::vec3(1.0f, 0.4f, 1.0f)); }, 0.2f},
        RestCase{"Cylinder", [](GameObject& o) { o.AddComponent<CylinderCollider>(0.5f, 0.6f); }, 0.3f},
        RestCase{"Capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(0.25f, 1.0f); }, 0.5f},
        RestCase{"OffsetCenter",
                 [](GameObject& o) { o.AddComponent<SphereCollider>(0.3f).SetCenter(glm::vec3(0.0f, -0.5f, 0.0f)); },
                 0.8f},
        RestCase{"ScaledObject",
                 [](GameObject& o) {
                     o.GetTransform().SetLocalScale(glm::vec3(2.0f));
                     o.AddComponent<SphereCollider>(0.3f);
                 },
                 0.6f},
        RestCase{"TwoColliders",
                 [](GameObject& o) {
                     o.AddComponent<SphereCollider>(0.2f);
                     o.AddComponent<BoxCollider>(glm::vec3(0.5f)).SetCenter(glm::vec3(0.0f, -0.6f, 0.0f));
                 },
                 0.85f},
        RestCase{"Compound",
                 [](GameObject& o) {
                     auto& compound = o.AddComponent<CompoundCollider>();
                     compound.AddPart(PrimitiveShape::Box(glm::vec3(2.0f, 0.2f, 2.0f)), glm::vec3(0.0f, -0.4f, 0.0f));
                     compound.AddPart(PrimitiveShape::Sphere(0.25f), glm::vec3(0.0f, 0.5f, 0.0f));
                 },
                 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshCollider, MalformedMeshIsLoggedAndTakesNoPart) {
    LogCapture log;
    PhysicsSandbox sandbox;
    GameObject& board = sandbox.scene.CreateObject("Board");
    board.AddComponent<MeshCollider>(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
                                     std::vector<uint32_t>{0, 1, 5});
    GameObject& ball = sandbox.Ball("Ball", glm::vec3(0.2f, 0.5f, 0.2f));
    sandbox.RunFor(0.5);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Board: mesh collider with 3 vertices and 3 indices is malformed; it is ignored"));
    EXPECT_LT(ball.GetTransform().Position().y, 0.0f);
}

// Two floors share one mesh (and its built shape); one of them leaves the world and comes back,
// and a box floor is made thicker while it is out: each must hold its ball at the right height.
TEST(ColliderShapes, KeptAndSharedShapesStillCollideAfterReenabling) {
    PhysicsSandbox sandbox;
    const auto square = std::make_shared<const CollisionMesh>(
        std::vector<glm::vec3>{{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}, {1, 0, 1}},
        std::vector<uint32_t>{0, 1, 2, 2, 1, 3});
    GameObject& left = sandbox.scene.CreateObject("Left");
    left.GetTransform().SetPosition(glm::vec3(-3.0f, 0.0f, 0.0f));
    left.AddComponent<MeshCollider>(square);
    GameObject& right = sandbox.scene.CreateObject("Right");
    right.GetTransform().SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    right.AddComponent<MeshCollider>(square);
    GameObject& box = sandbox.Box("Box", glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(1.0f));
    sandbox.Frame();

    left.SetActive(false);
    box.SetActive(false);
    box.GetComponent<BoxCollider>()->SetSize(glm::vec3(1.0f, 2.0f, 1.0f));  // now reaching up to y = 0.5
    sandbox.Frame();
    left.SetActive(true);
    box.SetActive(true);

    GameObject& onLeft = sandbox.Ball("OnLeft", glm::vec3(-3.0f, 1.0f, 0.0f));
    GameObject& onRight = sandbox.Ball("OnRight", glm::vec3(3.0f, 1.0f, 0.0f));
    GameObject& onBox = sandbox.Ball("OnBox", glm::vec3(0.0f, 1.5f, 0.0f));
    sandbox.RunFor(1.5);
    EXPECT_NEAR(onLeft.GetTransform().Position().y, 0.2f, 0.01f);
    EXPECT_NEAR(onRight.GetTransform().Position().y, 0.2f, 0.01f);
    EXPECT_NEAR(onBox.GetTransform().Position().y, 0.7f, 0.01f);
}

}  // namespace
}  // namespace engine::test
