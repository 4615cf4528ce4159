#pragma once

#include "game/Ball/Ball.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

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

}  // namespace game::test
