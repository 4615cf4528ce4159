/*
 * Checks how a Camera maps between world, screen and clip space, and how the CameraRegistry picks
 * the main camera. SetUp places one tilted camera, so a mapping that ignored its rotation would
 * fail. The expected values rest on a 1080 by 1920 screen with y pointing up and z holding the
 * depth in front of the camera.
 */
#include "CameraFixture.h"

namespace engine::test {
namespace {

class CameraTest : public CameraFixture {
protected:
    void SetUp() override {
        GameObject& object = scene.CreateObject("Main Camera");
        object.GetTransform().SetPosition({1, 6, -8});
        object.GetTransform().SetEulerAngles({20, 15, 0});
        camera = &object.AddComponent<Camera>();
        world.ActivateScene(scene, nullptr);
    }

    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenToWorldAtDepthTenRoundTrips) {
    for (glm::vec3 screen : {glm::vec3(540, 960, 10), glm::vec3(100, 1800, 10), glm::vec3(1000, 50, 10)}) {
        glm::vec3 world = camera->ScreenToWorldPoint(screen);
        glm::vec3 toPoint = world - camera->GetTransform().Position();
        // Depth is measured along the camera's forward axis, not as the distance to the point:
        // off-centre points lie farther than 10 away, yet their dot product with Forward is still
        // 10.
        EXPECT_NEAR(glm::dot(toPoint, camera->GetTransform().Forward()), 10.0f, 1e-3f);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 1e-2f);
    }
}

TEST_F(CameraTest, PointStraightAheadLandsOnTheScreenCentre) {
    const Transform& t = camera->GetTransform();
    ExpectNear(camera->WorldToScreenPoint(t.Position() + t.Forward() * 25.0f), {540, 960, 25}, 1e-2f);
    // Up on the camera is up on the screen; right is right.
    EXPECT_GT(camera->WorldToScreenPoint(t.Position() + t.Forward() * 5.0f + t.Up()).y, 960.0f);
    EXPECT_GT(camera->WorldToScreenPoint(t.Position() + t.Forward() * 5.0f + t.Right()).x, 540.0f);
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenMapping) {
    glm::vec3 world = camera->ScreenToWorldPoint({270, 1440, 12});
    glm::vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * glm::vec4(world, 1.0f);
    // The divide by w turns clip space into the -1 to 1 range: x is 2 * 270 / 1080 - 1 = -0.5 and
    // y is 2 * 1440 / 1920 - 1 = 0.5. Before the divide, w is the depth, 12.
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    EXPECT_NEAR(ndc.x, -0.5f, 1e-4f);
    EXPECT_NEAR(ndc.y, 0.5f, 1e-4f);
    EXPECT_NEAR(clip.w, 12.0f, 1e-3f);

    Ray ray = camera->ScreenPointToRay({270, 1440});
    glm::vec3 alongRay = camera->WorldToScreenPoint(ray.GetPoint(30.0f));
    EXPECT_NEAR(alongRay.x, 270.0f, 1e-2f);
    EXPECT_NEAR(alongRay.y, 1440.0f, 1e-2f);
    // The ray starts on the near plane, not at the camera's own position, so GetPoint counts its
    // distance from there.
    EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->NearClip(), 1e-4f);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
}

TEST_F(CameraTest, MainCameraIsTheHighestPriorityEnabledOne) {
    EXPECT_EQ(registry.GetMainCamera(), camera);
    GameObject& other = scene.CreateObject("Other");
    Camera& second = other.AddComponent<Camera>();
    EXPECT_EQ(registry.GetMainCamera(), &second);  // equal priority: the later one

    second.SetPriority(-1);
    EXPECT_EQ(registry.GetMainCamera(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(registry.GetMainCamera(), &second);
    world.Destroy(other);
    // Destroyed objects go at the flush. With the second camera gone and the first still disabled,
    // no candidate is left and the registry answers null.
    world.FlushDestroyed();
    EXPECT_EQ(registry.GetMainCamera(), nullptr);
}

}  // namespace
}  // namespace engine::test
