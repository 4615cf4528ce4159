#pragma once

#include "engine/physics/CollisionLayers.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class GameObject;
class World;

namespace detail {
class BodyBuilder;
class ContactTracker;
class Simulation;
}  // namespace detail

// The rigid-body simulation of one World, added to it as a system before its scenes go live:
//   world.AddSystem<PhysicsWorld>(std::make_unique<PhysicsWorld>(world, settings));
// Rigidbody and Collider components find it there when they are enabled. Main thread only.
//
// Step(gameDelta) runs once per frame. It adds the game time to an accumulator and runs as many
// whole fixed steps as fit (at most maxSubSteps; the rest of a long frame is dropped), so a
// time scale of 0 stops everything. Before each fixed step, the poses that game code changed
// are pushed into the simulation (kinematic bodies follow their objects, moved static colliders
// are placed anew, moved dynamic bodies are teleported); after it, dynamic bodies write their
// pose to their objects. Same inputs give the same results, run after run.
//
// Contacts are collected after every fixed step, per pair of objects and kind (trigger or
// collision), and delivered after the last step of the frame, never from inside the simulation,
// to every enabled component of both objects:
//   - for each fixed step in order: the pairs that ended (OnTriggerExit, OnCollisionExit), then
//     the pairs that began (OnTriggerEnter, OnCollisionEnter); within each group, pairs in
//     order of the objects' ids. A pair that ends and begins again within one frame is
//     reported as such (exit, then enter again), so every entry fires its enter exactly once.
//   - then OnCollisionStay for every collision pair touching after the last step that did not
//     begin during this frame.
// A frame without a fixed step delivers nothing. The lower-id object of a pair hears first.
// Collisions need at least one dynamic body; triggers react to dynamic and kinematic bodies.
//
// Handlers may create, destroy, enable or disable anything. An object that is destroyed
// (pending), inactive, or whose partner is, hears no more enter or stay callbacks; an exit
// reaches only a side that heard the enter, and only while the partner object still exists.
// An object that leaves the physics world (disabled, deactivated) ends its pairs at the next
// step; partners of a destroyed object get no exit.
class PhysicsWorld {
public:
    PhysicsWorld(World& world, PhysicsSettings settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics phase of the frame; gameDeltaSeconds is Time::DeltaTime().
    void Step(float gameDeltaSeconds);

    // The closest solid (non-trigger) collider on the layers of layerMask along the ray.
    // direction need not be normalized; a zero direction or maxDistance <= 0 hits nothing.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      LayerMask layerMask = ALL_LAYERS);

    const PhysicsSettings& Settings() const { return _settings; }
    const CollisionLayers& Layers() const { return _settings.layers; }
    // Fixed steps run since construction.
    uint64_t StepCount() const { return _stepCount; }

    // For the physics components: the object's bodies are rebuilt before the next step or query.
    void MarkDirty(GameObject& object);
    // Builds the bodies of the objects marked since the last build now (Step and Raycast do it
    // first): the same bodies, in the same order, as the next Step would build while nothing
    // changes in between.
    void BuildDirtyBodies();

private:
    void PushPoses();
    void FixedStep(bool pushPoses);

    World* _world;
    PhysicsSettings _settings;
    std::unique_ptr<detail::Simulation> _simulation;
    std::unique_ptr<detail::ContactTracker> _contacts;
    std::unique_ptr<detail::BodyBuilder> _builder;
    std::vector<Handle<GameObject>> _dirty;
    std::vector<Handle<GameObject>> _building;  // the dirty objects being built, storage kept
    // True when every body stood where its object does as the transforms' change clock read
    // _inStepAtClock (after the last step of a frame whose pulls moved no other body).
    bool _inStepWithObjects = false;
    uint64_t _inStepAtClock = 0;
    uint64_t _builds = 0;  // rounds of BuildDirtyBodies that built something
    double _accumulatorSeconds = 0.0;
    uint64_t _stepCount = 0;
};

}  // namespace engine
