/*
 * Checks FollowCamera rigs, which place themselves relative to a target and hand their pose to the
 * main camera. The fixture's camera gets no pose of its own, so each position it shows after a
 * Frame comes from the live rig. Targets are held by handle, which lets a test destroy one while
 * the rig still refers to it.
 */
#include "CameraFixture.h"

#include "engine/camera/FollowCamera.h"

#include <cmath>

namespace engine::test {
namespace {

class FollowCameraTest : public CameraFixture {
protected:
    void SetUp() override {
        mainCamera = &scene.CreateObject("Main Camera").AddComponent<Camera>();
        target = &scene.CreateObject("Target");
        target->GetTransform().SetPosition({4, 0, 2});
        rig = &scene.CreateObject("Rig").AddComponent<FollowCamera>();
        rig->SetFollowTarget(target->GetHandle());
        rig->SetFollowOffset({0, 3, -5});
        rig->SetLookAtTarget(target->GetHandle());
        world.ActivateScene(scene, nullptr);
    }

    Camera* mainCamera = nullptr;
    GameObject* target = nullptr;
    FollowCamera* rig = nullptr;
};

TEST_F(FollowCameraTest, InstantRigPlacesTheMainCameraLookingAtTheTarget) {
    Frame();
    // Target plus offset: (4, 0, 2) + (0, 3, -5) = (4, 3, -3). The target is then sqrt(9 + 25) =
    // sqrt(34) away and, being looked at, sits on the screen centre.
    ExpectNear(mainCamera->GetTransform().Position(), {4, 3, -3});
    ExpectNear(mainCamera->WorldToScreenPoint({4, 0, 2}), {540, 960, std::sqrt(34.0f)}, 1e-2f);

    target->GetTransform().SetPosition({0, 0, 10});
    Frame();
    ExpectNear(mainCamera->GetTransform().Position(), {0, 3, 5});
}

TEST_F(FollowCameraTest, DampingClosesTheGapByEPerDampingTime) {
    rig->SetDampingSeconds(0.5f);
    // Starts the rig exactly at x = 4, so the target's move to 14 opens a gap of exactly 10.
    rig->SnapToTarget();
    target->GetTransform().SetPosition({14, 0, 2});
    Frame(0.5);
    // One damping time leaves 1/e of the gap: 4 + 10 * (1 - 0.368) is about 10.32.
    float expectedX = 4.0f + 10.0f * (1.0f - std::exp(-1.0f));
    EXPECT_NEAR(rig->GetTransform().Position().x, expectedX, 1e-3f);
    EXPECT_NEAR(mainCamera->GetTransform().Position().x, expectedX, 1e-3f);
}

TEST_F(FollowCameraTest, HigherPriorityRigTakesOverAndHandsBack) {
    GameObject& shopSpot = scene.CreateObject("ShopSpot");
    shopSpot.GetTransform().SetPosition({100, 0, 0});
    FollowCamera& shopRig = scene.CreateObject("ShopRig").AddComponent<FollowCamera>();
    shopRig.SetPriority(20);
    // No offset is set on this rig, so it is expected right on its target.
    shopRig.SetFollowTarget(shopSpot.GetHandle());

    Frame();
    EXPECT_TRUE(shopRig.IsLive());
    ExpectNear(mainCamera->GetTransform().Position(), {100, 0, 0});

    // Deactivating the object is enough to give up the camera; the first rig takes over within the
    // next frame.
    shopRig.GetGameObject().SetActive(false);
    Frame();
    EXPECT_TRUE(rig->IsLive());
    ExpectNear(mainCamera->GetTransform().Position(), {4, 3, -3});
}

TEST_F(FollowCameraTest, GoneTargetLeavesTheRigWhereItIs) {
    Frame();
    world.Destroy(*target);
    Frame();
    Frame();
    ExpectNear(rig->GetTransform().Position(), {4, 3, -3});
}

}  // namespace
}  // namespace engine::test
