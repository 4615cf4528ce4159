/*
 * Wraps one Bullet rigid body and keeps its pose in step with a scene object. PushPoseIfMoved
 * carries game code's moves into Bullet, and PullPose writes a dynamic body's result back; both
 * record the synced pose and change stamp, so a pulled pose is not mistaken for a move. The body
 * origin sits at the object's position plus the rotated offset, and every conversion must apply or
 * undo that. The body kind decides which setters act and how a move is treated.
 */
#include "engine/physics/detail/Body.h"

#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Continuous collision starts when a body moves more than half its inner radius in one step,
// and sweeps a sphere a little smaller than that radius so that it does not catch on the
// surface it rolls on.
constexpr float CCD_THRESHOLD_FRACTION = 0.5f;
constexpr float CCD_SWEPT_FRACTION = 0.9f;

}  // namespace

Body::Body(Simulation& simulation, BodySetup setup)
    : _simulation(&simulation),
      _object(setup.object),
      _objectKey(setup.object ? setup.object->Id() : ObjectId{}),
      _kind(setup.kind),
      _trigger(setup.trigger),
      _group(setup.group),
      _mask(setup.mask),
      _material(setup.material),
      _smoothMeshEdges(setup.smoothMeshEdges),
      _offset(setup.offset),
      _shape(std::move(setup.shape)) {
    btCollisionShape* shape = _shape->shape.get();
    // Inertia grows in proportion to mass, so it is kept for 1 kg and multiplied later: a solid
    // sphere of radius 0.5 has 0.1 per kilogram, hence 0.5 at 5 kg. Kinematic bodies need it too,
    // as they may turn dynamic. For static bodies and meshes it stays zero.
    if (_kind != BodyKind::Static && !_shape->IsMesh()) {
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(1.0f, inertia);
        _unitInertia = ToGlm(inertia);
    }
    const bool dynamic = _kind == BodyKind::Dynamic;
    // Bullet takes a mass of 0 to mean a body that forces cannot move.
    const float mass = dynamic ? setup.mass : 0.0f;
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape,
                                                  dynamic ? ToBt(_unitInertia * mass) : btVector3(0, 0, 0));
    info.m_friction = setup.material.friction;
    info.m_rollingFriction = setup.material.rollingFriction;
    info.m_restitution = setup.material.restitution;
    // Must come before the start transform, which is computed from the pose read here.
    ReadPose();
    info.m_startWorldTransform = ToBt(_syncedPosition + _syncedRotation * _offset, _syncedRotation);
    _rigid = std::make_unique<btRigidBody>(info);
    _rigid->setUserPointer(this);

    int flags = _rigid->getCollisionFlags();
    // Bullet flags a zero-mass body as static, so that bit is swapped for the kinematic one.
    if (_kind == BodyKind::Kinematic)
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    // A trigger still reports overlaps, but Bullet does not push anything apart.
    if (_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (setup.smoothMeshEdges) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    _rigid->setCollisionFlags(flags);
    // A kinematic body has to stay active so that moves of its object keep being noticed.
    if (_kind == BodyKind::Kinematic) _rigid->forceActivationState(DISABLE_DEACTIVATION);

    // Comes last, so the body enters the simulation with its final pose, flags and activation
    // state.
    _simulation->Add(*this, setup.group, setup.mask);
}

GameObject* Body::Object() const { return _object.Get(); }

Body::~Body() {
    // The pointer is null if the simulation went first; there is then nothing left to leave.
    if (_simulation) _simulation->Remove(*this);
}

// If the object is gone, the last synced values stay as they are.
void Body::ReadPose() {
    if (GameObject* object = _object.Get()) {
        _syncedPosition = object->GetTransform().Position();
        _syncedRotation = object->GetTransform().Rotation();
        _syncedStamp = object->GetTransform().WorldChangeStamp();
    }
}

void Body::Park() {
    if (_parked || _kind != BodyKind::Static || !_simulation) return;
    _simulation->Park(*this);
    _parked = true;
}

// The object may have moved while the body was parked, so its pose is read afresh. Both Bullet
// transforms get it, so the jump does not look like motion. The group and mask are those the body
// was built with.
void Body::Rejoin() {
    if (!_parked || !_simulation) return;
    ReadPose();
    const btTransform pose = ToBt(_syncedPosition + _syncedRotation * _offset, _syncedRotation);
    _rigid->setWorldTransform(pose);
    _rigid->setInterpolationWorldTransform(pose);
    _parked = false;
    _simulation->Rejoin(*this, _group, _mask);
}

// Shapes are compared by pointer, so an equal shape held in another ShapeData counts as different.
// Mass is not compared.
bool Body::Matches(const BodySetup& setup) const {
    return setup.object == _object.Get() && setup.kind == _kind && setup.trigger == _trigger && setup.group == _group &&
           setup.mask == _mask && setup.material.friction == _material.friction &&
           setup.material.rollingFriction == _material.rollingFriction &&
           setup.material.restitution == _material.restitution && setup.offset == _offset &&
           setup.smoothMeshEdges == _smoothMeshEdges && setup.shape == _shape;
}

// Clearing the pointer after the removal keeps the destructor, Park and Rejoin from reaching for a
// simulation that is gone. The Bullet body itself lives on until this Body is destroyed.
void Body::LeaveSimulation() {
    _simulation->DynamicsWorld().removeRigidBody(_rigid.get());
    _simulation = nullptr;
}

void Body::PushPoseIfMoved() {
    GameObject* object = _object.Get();
    if (!object) return;
    // Most bodies never move: reading the stamp up the hierarchy is far cheaper than the pose.
    const uint64_t stamp = object->GetTransform().WorldChangeStamp();
    if (stamp == _syncedStamp) return;
    // Stored before the pose is compared, so a stamp that changed without moving the object, such
    // as a move there and back, costs the full pose read just once.
    _syncedStamp = stamp;
    const glm::vec3 position = object->GetTransform().Position();
    const glm::quat rotation = object->GetTransform().Rotation();
    if (position == _syncedPosition && rotation == _syncedRotation) return;
    _syncedPosition = position;
    _syncedRotation = rotation;
    const btTransform pose = ToBt(position + rotation * _offset, rotation);
    _rigid->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation and world
    // transforms. That gap is left open for kinematic bodies, so a move of 0.1 m in a 0.02 s step
    // gives 5 m/s, and closed for the others, whose move is a jump without speed.
    switch (_kind) {
        case BodyKind::Static:
            _rigid->setInterpolationWorldTransform(pose);
            if (_simulation) {
                _simulation->DynamicsWorld().updateSingleAabb(_rigid.get());
                // Bodies resting on it would otherwise sleep on in mid-air.
                _simulation->WakeTouching(*_rigid);
            }
            break;
        case BodyKind::Kinematic:
            // The step derives the body's velocity from this move.
            break;
        case BodyKind::Dynamic:
            _rigid->setInterpolationWorldTransform(pose);
            // A sleeping body moved into the air would otherwise hang there.
            _rigid->activate(true);
            break;
    }
}

void Body::PullPose() {
    GameObject* object = _object.Get();
    if (!object || _kind != BodyKind::Dynamic) return;
    const btTransform& pose = _rigid->getWorldTransform();
    // Normalized so that rounding errors do not build up in the object's rotation.
    const glm::quat rotation = glm::normalize(ToGlm(pose.getRotation()));
    Transform& transform = object->GetTransform();
    // Undoes the offset used when pushing: with no rotation, a body origin at (0, 3, 0) and an
    // offset of (0, 1, 0) put the object at (0, 2, 0).
    transform.SetPositionAndRotation(ToGlm(pose.getOrigin()) - rotation * _offset, rotation);
    // Read back what the transform holds, so that only game code's own moves count as moves.
    _syncedPosition = transform.Position();
    _syncedRotation = transform.Rotation();
    _syncedStamp = transform.WorldChangeStamp();
}

glm::vec3 Body::LinearVelocity() const { return ToGlm(_rigid->getLinearVelocity()); }
glm::vec3 Body::AngularVelocity() const { return ToGlm(_rigid->getAngularVelocity()); }
// Solving contacts changes the velocity during the step, so the value from before has to be saved.
void Body::RecordVelocityBeforeStep() { _velocityBeforeStep = LinearVelocity(); }

// Mass and sleep threshold are passed in because the Body keeps neither. Velocities and forces are
// cleared first, so nothing from the old kind carries over.
void Body::SetKinematic(bool kinematic, float mass, float sleepThreshold) {
    if (_kind == BodyKind::Static || (_kind == BodyKind::Kinematic) == kinematic) return;
    _rigid->setLinearVelocity(btVector3(0, 0, 0));
    _rigid->setAngularVelocity(btVector3(0, 0, 0));
    _rigid->clearForces();
    int flags = _rigid->getCollisionFlags();
    if (kinematic) {
        _kind = BodyKind::Kinematic;
        _rigid->setMassProps(0.0f, btVector3(0, 0, 0));
        // setMassProps with mass 0 sets the static flag, so the flags are read again after it
        // instead of using the earlier copy.
        _rigid->setCollisionFlags((_rigid->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                  btCollisionObject::CF_KINEMATIC_OBJECT);
        _rigid->forceActivationState(DISABLE_DEACTIVATION);
        // The next derived velocity starts from here, not from where the body last was.
        _rigid->setInterpolationWorldTransform(_rigid->getWorldTransform());
    } else {
        // Set before SetMass and SetSleepThreshold are called, because both check for a dynamic
        // body.
        _kind = BodyKind::Dynamic;
        _rigid->setCollisionFlags(flags &
                                  ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        // Bullet does not give gravity to a body added as kinematic. This stores the acceleration,
        // and SetMass below turns it into a force for the new mass.
        if (_simulation) _rigid->setGravity(_simulation->DynamicsWorld().getGravity());
        SetMass(mass);
        // Forced, because an ordinary state change cannot leave DISABLE_DEACTIVATION.
        // SetSleepThreshold follows so that it can bring that state back for a threshold of 0.
        _rigid->forceActivationState(ACTIVE_TAG);
        SetSleepThreshold(sleepThreshold);
        _rigid->setInterpolationWorldTransform(_rigid->getWorldTransform());
        _rigid->activate(true);
    }
    _rigid->updateInertiaTensor();
}

void Body::SetMass(float mass) {
    if (_kind != BodyKind::Dynamic) return;
    _rigid->setMassProps(mass, ToBt(_unitInertia * mass));
    _rigid->updateInertiaTensor();
}

// Turns the energy into the two speeds Bullet compares: 0.005 J/kg gives sqrt(0.01) = 0.1 m/s, and
// with an inertia of 0.1 per kilogram sqrt(0.1), about 0.32 rad/s. The small floor on the inertia
// avoids a division by zero for shapes that have none.
void Body::SetSleepThreshold(float energyPerUnitMass) {
    const float energy = std::max(0.0f, energyPerUnitMass);
    // E = v^2 / 2 for the linear part and E = k w^2 / 2 for the angular part, with k the
    // inertia per kilogram averaged over the axes.
    const float inertiaPerKg = std::max((_unitInertia.x + _unitInertia.y + _unitInertia.z) / 3.0f, 1e-6f);
    _rigid->setSleepingThresholds(std::sqrt(2.0f * energy), std::sqrt(2.0f * energy / inertiaPerKg));
    if (_kind != BodyKind::Dynamic) return;
    if (energy <= 0.0f) {
        // With a threshold of 0 the body must never sleep, which the speeds alone do not ensure.
        _rigid->forceActivationState(DISABLE_DEACTIVATION);
    } else if (_rigid->getActivationState() == DISABLE_DEACTIVATION) {
        _rigid->forceActivationState(ACTIVE_TAG);
    }
    // Restarts the resting time, so rest counted under the old threshold does not put the body to
    // sleep.
    _rigid->setDeactivationTime(0.0f);
}

void Body::SetDamping(float linear, float angular) {
    _rigid->setDamping(std::clamp(linear, 0.0f, 1.0f), std::clamp(angular, 0.0f, 1.0f));
}

// With a drag of 0.1, a speed of 20 m/s and a step of 0.02 s the divisor is 1.04, leaving about
// 19.2 m/s. The divisor is at least 1, so drag cannot reverse the motion.
void Body::ApplyDrag(float seconds) {
    if (_drag <= 0.0f || _kind != BodyKind::Dynamic || !_rigid->isActive()) return;
    const btVector3 velocity = _rigid->getLinearVelocity();
    // Solved exactly over the step (dv/dt = -drag |v| v), so no step size makes it overshoot.
    _rigid->setLinearVelocity(velocity / (1.0f + _drag * velocity.length() * seconds));
}

// An inner radius of 0.1 gives a threshold of 0.05 m per step and a swept radius of 0.09 m. A
// threshold of 0 turns the sweep off in Bullet.
void Body::SetContinuousCollision(bool enabled) {
    const float radius = enabled ? _shape->innerRadius : 0.0f;
    _rigid->setCcdMotionThreshold(CCD_THRESHOLD_FRACTION * radius);
    _rigid->setCcdSweptSphereRadius(CCD_SWEPT_FRACTION * radius);
}

void Body::SetFreezeRotation(bool frozen) {
    _rigid->setAngularFactor(frozen ? 0.0f : 1.0f);
    // The zero factor blocks new turning impulses but leaves existing spin, which is cleared here.
    if (frozen) _rigid->setAngularVelocity(btVector3(0, 0, 0));
}

void Body::SetVelocities(const glm::vec3& linear, const glm::vec3& angular) {
    if (_kind != BodyKind::Dynamic) return;
    _rigid->setLinearVelocity(ToBt(linear));
    // The factor is 0 while rotation is frozen, so a requested spin is dropped.
    _rigid->setAngularVelocity(ToBt(angular) * _rigid->getAngularFactor());
    _rigid->activate(true);
}

void Body::AddForce(const glm::vec3& force) {
    if (_kind != BodyKind::Dynamic) return;
    _rigid->applyCentralForce(ToBt(force));
    // Bullet does not integrate a sleeping body, so it is woken for the force to act.
    _rigid->activate(true);
}

void Body::AddImpulse(const glm::vec3& impulse) {
    if (_kind != BodyKind::Dynamic) return;
    _rigid->applyCentralImpulse(ToBt(impulse));
    _rigid->activate(true);
}

// Kinematic and static bodies report false, whatever their Bullet state.
bool Body::IsSleeping() const { return _kind == BodyKind::Dynamic && _rigid->getActivationState() == ISLAND_SLEEPING; }

}  // namespace engine::detail
