#pragma once

#include "game/Ball/Ball.h"

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

namespace game::test {

// The smallest throwable ball: a 0.2 m sphere with a rigid body and a hidden strike effect.
inline engine::ComponentPrefab<Ball> TestBallTemplate() {
    return {engine::Prefab{"Ball", [](engine::GameObject& object) {
                               engine::GameObject& effect = object.CreateChild("StrikeEffect");
                               effect.SetActive(false);
                               object.AddComponent<engine::SphereCollider>(0.2f);
                               object.AddComponent<engine::Rigidbody>();
                               object.AddComponent<Ball>(effect.GetHandle());
                           }}};
}

// A camera behind the throwers and a wide flat floor under the lanes, for throws in a test scene.
inline void AddTestCameraAndFloor(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("Camera");
    camera.GetTransform().SetPosition({0.0f, 2.0f, -5.0f});
    camera.AddComponent<engine::Camera>();
    engine::GameObject& floor = scene.CreateObject("Floor");
    floor.GetTransform().SetPosition({0.0f, -0.5f, 10.0f});
    floor.AddComponent<engine::BoxCollider>(glm::vec3(10.0f, 1.0f, 30.0f));
}

}  // namespace game::test
