/*
 * Builds a small live world that tests advance by hand, so outcomes depend on the number of frames
 * run and not on the wall clock. Ball, Box and Grid create objects at the root of one scene and
 * give each a ContactProbe. Those probes append to one shared journal, which therefore holds
 * contacts across all objects in the order they were delivered. Tests set up objects first, then
 * call Frame or RunFor, and read the journal, the probes or the transforms afterwards.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/time/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::test {

// Records contact callbacks as "<self> <callback> <other>" and can run a reaction on enter.
class ContactProbe : public Component {
public:
    explicit ContactProbe(std::vector<std::string>& journal) : _journal(&journal) {}

    void OnTriggerEnter(GameObject& other) override {
        Record("trigger-enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(GameObject& other) override { Record("trigger-exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        // Recording and storing come before the reaction, because onEnter may destroy or
        // deactivate the other object; the journal line and lastEnter are then already in place.
        Record("collision-enter", *collision.other);
        lastEnter = collision;
        if (onEnter) onEnter(*collision.other);
    }
    void OnCollisionStay(const Collision& collision) override {
        // Stays are only counted, not journalled: a resting contact reports over and over and
        // would bury the enter and exit lines that tests match exactly.
        ++stays;
        lastStay = collision;
    }
    void OnCollisionExit(const Collision& collision) override { Record("collision-exit", *collision.other); }

    // Runs for trigger and collision enters alike; left empty, there is no reaction.
    std::function<void(GameObject&)> onEnter;
    Collision lastEnter;
    Collision lastStay;
    int stays = 0;

private:
    void Record(const char* what, GameObject& other) {
        _journal->push_back(GetGameObject().Name() + " " + what + " " + other.Name());
    }
    // Not owned: the vector must outlive the callbacks that write to it.
    std::vector<std::string>* _journal;
};

// A live scene with a physics world, driven by hand at a fixed frame time.
class PhysicsSandbox {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    explicit PhysicsSandbox(PhysicsSettings settings = {}) {
        world.ActivateScene(scene, nullptr);
        // The world owns the physics system; the raw pointer only gives tests access to it.
        physics = &world.AddSystem(std::make_unique<PhysicsWorld>(world, std::move(settings)));
    }

    // The frame phases that touch physics, in the engine's order.
    void Frame(double seconds = FRAME_SECONDS) {
        time.Advance(seconds);
        physics->Step(time.DeltaTime());
        world.UpdateComponents();
        scheduler.Tick();
        world.FlushDestroyed();
    }
    void RunFor(double seconds) {
        // The small tolerance absorbs rounding in the summed time. RunFor(0.4) should run 24
        // frames, but if 24 additions of 1/60 end a hair below 0.4, a plain comparison would run a
        // 25th.
        for (double t = 0.0; t < seconds - 1e-9; t += FRAME_SECONDS) Frame();
    }

    GameObject& Ball(const std::string& name, const glm::vec3& position, float radius = 0.2f) {
        GameObject& ball = scene.CreateObject(name);
        ball.GetTransform().SetPosition(position);
        ball.AddComponent<SphereCollider>(radius);
        ball.AddComponent<Rigidbody>();
        ball.AddComponent<ContactProbe>(journal);
        return ball;
    }

    GameObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size, bool trigger = false) {
        GameObject& box = scene.CreateObject(name);
        box.GetTransform().SetPosition(position);
        box.AddComponent<BoxCollider>(size).SetTrigger(trigger);
        box.AddComponent<ContactProbe>(journal);
        return box;
    }

    // A flat square mesh of cells x cells quads in the xz-plane, centred on the object, leaving out
    // the quads for which skip(column, row) is true.
    GameObject& Grid(const std::string& name, const glm::vec3& position, float sizeMeters, int cells,
                     const std::function<bool(int, int)>& skip = {}) {
        std::vector<glm::vec3> vertices;
        std::vector<uint32_t> indices;
        const float cell = sizeMeters / static_cast<float>(cells);
        for (int row = 0; row <= cells; ++row)
            for (int column = 0; column <= cells; ++column)
                vertices.emplace_back(-0.5f * sizeMeters + cell * column, 0.0f, -0.5f * sizeMeters + cell * row);
        for (int row = 0; row < cells; ++row) {
            for (int column = 0; column < cells; ++column) {
                if (skip && skip(column, row)) continue;
                // Vertices lie row by row, cells + 1 to a row. With 2 cells, the quad at row 1,
                // column 0 has corner 3 and stride 3, giving triangles (3, 6, 4) and (4, 6, 7).
                // This winding is counter-clockwise seen from above, so the normals point to +y.
                // Skipped quads leave their vertices in the array, which keeps the formula valid
                // around holes.
                const auto corner = static_cast<uint32_t>(row * (cells + 1) + column);
                const auto stride = static_cast<uint32_t>(cells + 1);
                indices.insert(indices.end(),
                               {corner, corner + stride, corner + 1, corner + 1, corner + stride, corner + stride + 1});
            }
        }
        GameObject& grid = scene.CreateObject(name);
        grid.GetTransform().SetPosition(position);
        grid.AddComponent<MeshCollider>(std::move(vertices), std::move(indices));
        grid.AddComponent<ContactProbe>(journal);
        return grid;
    }

    // Declaration order matters: the scheduler is built from time, the world from both, and the
    // scene comes from the world.
    Time time;
    Scheduler scheduler{time};
    World world{time, scheduler};
    Scene& scene = world.CreateScene("Test");
    PhysicsWorld* physics = nullptr;
    std::vector<std::string> journal;
};

}  // namespace engine::test
