/*
 * Keeps a collider's settings, cached shape and own body ready for the physics world. Setters and
 * enabling don't build anything: they mark the object dirty, and PhysicsWorld rebuilds it later.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/PhysicsLookup.h"
#include "engine/physics/detail/ShapeData.h"

namespace engine {

// Defined here, where detail::Body is complete, because the unique_ptr member must be able to
// delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    MarkChanged();
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    MarkChanged();
}

void Collider::SetMaterial(const PhysicsMaterial& material) {
    _material = material;
    MarkChanged();
}

void Collider::SetLayer(int layer) {
    _layer = layer;
    MarkChanged();
}

void Collider::OnEnable() {
    if (PhysicsWorld* physics = detail::FindPhysics(*this)) physics->MarkDirty(GetGameObject());
}

void Collider::OnDisable() {
    // Static geometry keeps its body out of the world, to come back without being built again.
    if (_body && _body->Kind() == detail::BodyKind::Static) {
        _body->Park();
    } else {
        _body.reset();
    }
    // A Rigidbody that this collider shaped is rebuilt without it.
    if (PhysicsWorld* physics = GetWorld().GetSystem<PhysicsWorld>()) physics->MarkDirty(GetGameObject());
}

std::shared_ptr<const detail::ShapeData> Collider::Shape(const glm::vec3& scale) {
    // The flag is needed because null is a valid answer: an empty shape is cached too, not built
    // again on each call.
    if (!_shapeBuilt || _shapeScale != scale) {
        _shape = BuildShape(scale);
        _shapeScale = scale;
        _shapeBuilt = true;
    }
    return _shape;
}

void Collider::MarkChanged() {
    _shapeBuilt = false;
    _shape.reset();
    // A parked body was built from the old settings and must not come back with them.
    if (_body && _body->IsParked()) _body.reset();
    // A disabled collider queues nothing; OnEnable marks the object when it returns.
    if (!IsActiveAndEnabled()) return;
    if (PhysicsWorld* physics = GetWorld().GetSystem<PhysicsWorld>()) physics->MarkDirty(GetGameObject());
}

}  // namespace engine
