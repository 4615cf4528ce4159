#pragma once

#include "tests/support/TestWorld.h"

#include "game/InputUtils/InputProvider.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/ManualInputSource.h"
#include "engine/scene/Scene.h"

#include <glm/vec2.hpp>

#include <memory>

namespace game::test {

// A hand-driven world with the input system, a main camera behind the player looking up +z,
// and an input provider: press, drag and release the pointer one frame at a time.
struct SwipeFixture : engine::test::TestWorld {
    SwipeFixture() {
        cameraObject.GetTransform().SetPosition({0.0f, 2.0f, -5.0f});
        cameraObject.AddComponent<engine::Camera>();
        provider = &providerObject.AddComponent<InputProvider>();
    }

    void Activate() { world.ActivateScene(scene, nullptr); }

    // The frame phases that matter here: time, input, components, routines, destruction.
    void Frame(double dt = 1.0 / 60.0) {
        time.Advance(dt);
        input.BeginFrame();
        world.UpdateComponents();
        scheduler.Tick();
        world.FlushDestroyed();
    }

    void Press(glm::vec2 at) {
        source.PushPointerDown(at);
        Frame();
    }
    void Drag(glm::vec2 to) {
        source.PushPointerMove(to);
        Frame();
    }
    void Release(glm::vec2 at) {
        source.PushPointerUp(at);
        Frame();
    }
    void Swipe(glm::vec2 from, glm::vec2 to) {
        Press(from);
        Drag(to);
        Release(to);
    }

    engine::Input& input = world.AddSystem(std::make_unique<engine::Input>(time));
    engine::ManualInputSource& source = input.AddSource(std::make_unique<engine::ManualInputSource>());
    engine::CameraRegistry& cameras = world.AddSystem(std::make_unique<engine::CameraRegistry>());
    engine::Scene& scene = world.CreateScene("Test");
    engine::GameObject& cameraObject = scene.CreateObject("Camera");
    engine::GameObject& providerObject = scene.CreateObject("Input");
    InputProvider* provider = nullptr;
};

}  // namespace game::test
