#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/BodyBuilder.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The closest hit among objects that have a physical response, on the requested layers.
struct SolidRayCallback : btCollisionWorld::ClosestRayResultCallback {
    SolidRayCallback(const btVector3& from, const btVector3& to, LayerMask layers)
        : ClosestRayResultCallback(from, to), layerMask(layers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if ((static_cast<LayerMask>(proxy->m_collisionFilterGroup) & layerMask) == 0) return false;
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
    }

    LayerMask layerMask;
};

bool HasCollider(const GameObject& object) {
    for (const auto& component : object.Components())
        if (component->As<Collider>()) return true;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (HasCollider(object.Child(i))) return true;
    return false;
}

// Whether placing `object` can move a body other than its own moving one: a trigger of its
// own, or any collider below it.
bool CarriesOtherBodies(const GameObject& object) {
    for (const auto& component : object.Components())
        if (const auto* collider = component->As<Collider>(); collider && collider->IsTrigger()) return true;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (HasCollider(object.Child(i))) return true;
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world, PhysicsSettings settings)
    : _world(&world),
      _settings(std::move(settings)),
      _simulation(std::make_unique<detail::Simulation>(_settings)),
      _contacts(std::make_unique<detail::ContactTracker>()),
      _builder(std::make_unique<detail::BodyBuilder>(*_simulation, _settings)) {
    if (!(_settings.fixedStepSeconds > 0.0f)) _settings.fixedStepSeconds = PhysicsSettings{}.fixedStepSeconds;
    _settings.maxSubSteps = std::max(1, _settings.maxSubSteps);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::MarkDirty(GameObject& object) {
    if (&object.GetWorld() != _world) return;  // objects of another world never join this one
    _dirty.push_back(object.GetHandle());
}

void PhysicsWorld::BuildDirtyBodies() {
    if (_dirty.empty()) return;
    ++_builds;
    std::vector<Handle<GameObject>>& dirty = _building;
    dirty.swap(_dirty);
    for (size_t i = 0; i < dirty.size(); ++i) {
        GameObject* object = dirty[i].Get();
        if (!object) continue;
        if (std::find(dirty.begin(), dirty.begin() + static_cast<std::ptrdiff_t>(i), dirty[i]) !=
            dirty.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        _builder->Rebuild(*object);
    }
    dirty.clear();
}

void PhysicsWorld::PushPoses() {
    for (detail::Body* body : _simulation->Bodies()) body->PushPoseIfMoved();
}

void PhysicsWorld::Step(float gameDeltaSeconds) {
    BuildDirtyBodies();
    if (std::isfinite(gameDeltaSeconds) && gameDeltaSeconds > 0.0f) _accumulatorSeconds += gameDeltaSeconds;
    const double fixed = _settings.fixedStepSeconds;
    // The small allowance keeps a frame of exactly n steps from rounding down to n - 1.
    int steps = static_cast<int>(std::floor(_accumulatorSeconds / fixed + 1e-6));
    if (steps > _settings.maxSubSteps) {
        steps = _settings.maxSubSteps;
        _accumulatorSeconds = 0.0;
    } else {
        _accumulatorSeconds = std::max(0.0, _accumulatorSeconds - steps * fixed);
    }
    if (steps > 0) {
        // Before the first step, poses need pushing only if some transform changed since the
        // bodies were last in step with their objects. No game code runs between the fixed
        // steps of a frame: after the first, only the previous step's pulls of dynamic bodies
        // have moved anything, and those moved other bodies only if some ride on their objects.
        const bool anythingMoved = !_inStepWithObjects || Transform::ChangeClock() != _inStepAtClock;
        bool pullsMoveOthers = false;
        for (detail::Body* body : _simulation->MovingBodies()) {
            const GameObject* object = body->IsDynamic() ? body->Object() : nullptr;
            if (!object) continue;
            detail::Body::RiderCheck& riders = body->riders;
            if (!riders.known || riders.subtreeStamp != object->SubtreeStamp() || riders.builds != _builds)
                riders = {object->SubtreeStamp(), _builds, CarriesOtherBodies(*object), true};
            if (riders.carries) pullsMoveOthers = true;
        }
        for (int i = 0; i < steps; ++i) FixedStep(i == 0 ? anythingMoved : pullsMoveOthers);
        _inStepWithObjects = !pullsMoveOthers;
        _inStepAtClock = Transform::ChangeClock();
    }
    _contacts->Dispatch();
}

void PhysicsWorld::FixedStep(bool pushPoses) {
    if (pushPoses) PushPoses();
    // Static bodies never move on their own: their velocity stays zero and their pose is theirs.
    const std::vector<detail::Body*>& moving = _simulation->MovingBodies();
    for (detail::Body* body : moving) body->RecordVelocityBeforeStep();
    _simulation->StepOnce(_settings.fixedStepSeconds);
    _contacts->Collect(_simulation->Dispatcher());
    for (detail::Body* body : moving) body->PullPose();
    ++_stepCount;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                                LayerMask layerMask) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !std::isfinite(maxDistance)) return std::nullopt;
    BuildDirtyBodies();
    PushPoses();
    const glm::vec3 unit = direction / length;
    const btVector3 from = detail::ToBt(origin);
    const btVector3 to = detail::ToBt(origin + unit * maxDistance);
    SolidRayCallback callback(from, to, layerMask);
    _simulation->DynamicsWorld().rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    const auto* body = static_cast<const detail::Body*>(callback.m_collisionObject->getUserPointer());
    RaycastHit hit;
    hit.point = detail::ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(detail::ToGlm(callback.m_hitNormalWorld));
    if (glm::dot(hit.normal, unit) > 0.0f) hit.normal = -hit.normal;
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.object = body ? body->Object() : nullptr;
    return hit;
}

}  // namespace engine
