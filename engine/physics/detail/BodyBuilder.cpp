/*
 * Rebuilds the physics bodies of one game object in two passes over its components. The first pass
 * picks a single rigid body and gathers the colliders. The second gives triggers and static
 * colliders bodies of their own and sets aside the solid colliders that the rigid body absorbs.
 * Those are merged into one shape on one body, which takes over the velocities of the body it
 * replaces. The collider lists are members refilled by each rebuild, so one rebuild must end
 * before the same builder starts another.
 */
#include "engine/physics/detail/BodyBuilder.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/ShapeData.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace engine::detail {

namespace {

void SetLayer(BodySetup& setup, int layer, const CollisionLayers& layers) {
    // An invalid layer falls back to the default one. The simulation's pair filter lets two bodies
    // meet only if each one's group bit is in the other's mask.
    if (!layers.IsValid(layer)) layer = CollisionLayers::DEFAULT_LAYER;
    setup.group = static_cast<int>(CollisionLayers::Bit(layer));
    setup.mask = static_cast<int>(layers.CollisionMask(layer));
}

}  // namespace

void BodyBuilder::Rebuild(GameObject& object) {
    Rigidbody* rigidbody = nullptr;
    std::vector<Collider*>& colliders = _colliders;
    colliders.clear();
    for (const auto& component : object.Components()) {
        if (auto* candidate = component->As<Rigidbody>()) {
            // The first active rigid body in component order wins; a disabled or additional one
            // loses its body.
            if (!rigidbody && candidate->IsActiveAndEnabled()) {
                rigidbody = candidate;
            } else {
                candidate->_body.reset();
            }
        } else if (auto* collider = component->As<Collider>()) {
            colliders.push_back(collider);
        }
    }

    const glm::vec3 scale = glm::abs(object.GetTransform().LossyScale());
    std::vector<Collider*>& solids = _solids;
    solids.clear();
    for (Collider* collider : colliders) {
        if (!collider->IsActiveAndEnabled()) {
            collider->_body.reset();
            continue;
        }
        if (rigidbody && !collider->IsTrigger()) {
            // The shape goes into the rigid body below, so a separate body here would represent
            // the collider twice.
            collider->_body.reset();
            if (collider->CanMove()) {
                solids.push_back(collider);
            } else {
                Log::Warning(
                    fmt::format("{}: a mesh collider cannot be part of a rigid body; it is ignored", object.Name()));
            }
            continue;
        }
        std::shared_ptr<const ShapeData> shape = collider->Shape(scale);
        if (!shape) {
            collider->_body.reset();
            continue;
        }
        BodySetup setup;
        setup.object = &object;
        // With a rigid body present only triggers get this far, and they must be able to move with
        // the object.
        setup.kind = rigidbody ? BodyKind::Kinematic : BodyKind::Static;
        setup.trigger = collider->IsTrigger();
        SetLayer(setup, collider->Layer(), _settings->layers);
        setup.material = collider->Material();
        setup.offset = collider->Center() * scale;
        // Must be read before the next line moves the shape away.
        setup.smoothMeshEdges = shape->IsMesh();
        setup.shape = std::move(shape);
        // A parked body with an identical setup goes back into the simulation instead of being
        // built anew.
        if (collider->_body && collider->_body->IsParked() && collider->_body->Matches(setup)) {
            collider->_body->Rejoin();
            continue;
        }
        // Destroys the old body before the new one is constructed; assignment alone would let both
        // exist for a moment.
        collider->_body.reset();
        collider->_body = std::make_unique<Body>(*_simulation, std::move(setup));
    }
    if (!rigidbody) return;

    Rigidbody& rb = *rigidbody;
    glm::vec3 linear = rb._pendingLinearVelocity;
    glm::vec3 angular = rb._pendingAngularVelocity;
    // The velocities of a live body win over the pending ones, which matter only while there is no
    // body.
    if (rb._body) {
        linear = rb._body->LinearVelocity();
        angular = rb._body->AngularVelocity();
        rb._body.reset();
    }

    BodySetup setup;
    setup.object = &object;
    setup.kind = rb._kinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    setup.mass = rb._mass;
    // Several solids share one body, so the first in component order decides its layer and
    // material.
    SetLayer(setup, solids.empty() ? CollisionLayers::DEFAULT_LAYER : solids.front()->Layer(), _settings->layers);
    if (!solids.empty()) setup.material = solids.front()->Material();
    if (solids.empty()) {
        setup.shape = BuildEmpty();
    } else if (solids.size() == 1) {
        setup.shape = solids.front()->Shape(scale);
        setup.offset = solids.front()->Center() * scale;
    } else {
        std::vector<PlacedShape> parts;
        for (Collider* collider : solids)
            parts.push_back(PlacedShape{collider->Shape(scale), collider->Center() * scale});
        setup.shape = BuildCompound(std::move(parts));
    }
    // Covers a single collider that has no shape to give.
    if (!setup.shape) setup.shape = BuildEmpty();

    rb._body = std::make_unique<Body>(*_simulation, std::move(setup));
    Body& body = *rb._body;
    body.SetDamping(rb._linearDamping, rb._angularDamping);
    body.SetDrag(rb._drag);
    body.SetSleepThreshold(rb._sleepThreshold);
    body.SetContinuousCollision(rb._continuousCollision);
    body.SetFreezeRotation(rb._freezeRotation);
    body.SetVelocities(linear, angular);
    // The pending values are handed over once and then zeroed, so the next rebuild does not apply
    // them again.
    if (rb._pendingForce != glm::vec3(0.0f)) body.AddForce(rb._pendingForce);
    rb._pendingLinearVelocity = glm::vec3(0.0f);
    rb._pendingAngularVelocity = glm::vec3(0.0f);
    rb._pendingForce = glm::vec3(0.0f);
}

}  // namespace engine::detail
