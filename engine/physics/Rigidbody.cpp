/*
 * Keeps a body's settings and forwards them to the Body while one exists. Setters for properties
 * store the value first, so it outlives the Body. Velocity, force and impulse calls go straight to
 * the Body, or collect in the pending fields while there is none. OnEnable and OnDisable mark the
 * object dirty in PhysicsWorld, which rebuilds its bodies later; OnDisable also destroys the Body
 * at once.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/PhysicsLookup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float kilograms) {
    if (!std::isfinite(kilograms) || kilograms <= 0.0f) {
        Log::Warning(
            fmt::format("{}: rigid body mass {} ignored; it must be above 0", GetGameObject().Name(), kilograms));
        return;
    }
    // A kinematic Body ignores SetMass, so this copy is what carries the value until
    // SetKinematic(false) passes it on.
    _mass = kilograms;
    if (_body) _body->SetMass(_mass);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // Setting the current value again must not stop a moving body, since everything below clears
    // motion.
    if (_kinematic == kinematic) return;
    _kinematic = kinematic;
    _pendingLinearVelocity = glm::vec3(0.0f);
    _pendingAngularVelocity = glm::vec3(0.0f);
    _pendingForce = glm::vec3(0.0f);
    if (_body) _body->SetKinematic(kinematic, _mass, _sleepThreshold);
}

glm::vec3 Rigidbody::LinearVelocity() const { return _body ? _body->LinearVelocity() : _pendingLinearVelocity; }

void Rigidbody::SetLinearVelocity(const glm::vec3& metersPerSecond) {
    if (_kinematic) return;
    if (_body) {
        // The Body takes both velocities together, so the other one is read back and passed
        // through unchanged.
        _body->SetVelocities(metersPerSecond, _body->AngularVelocity());
    } else {
        _pendingLinearVelocity = metersPerSecond;
    }
}

glm::vec3 Rigidbody::AngularVelocity() const { return _body ? _body->AngularVelocity() : _pendingAngularVelocity; }

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    if (_kinematic) return;
    // Applied to the pending value too, so a frozen body is not built with a spin.
    const glm::vec3 angular = _freezeRotation ? glm::vec3(0.0f) : radiansPerSecond;
    if (_body) {
        _body->SetVelocities(_body->LinearVelocity(), angular);
    } else {
        _pendingAngularVelocity = angular;
    }
}

float Rigidbody::Speed() const { return glm::length(LinearVelocity()); }

void Rigidbody::SetLinearDamping(float fractionPerSecond) {
    _linearDamping = std::clamp(fractionPerSecond, 0.0f, 1.0f);
    if (_body) _body->SetDamping(_linearDamping, _angularDamping);
}

void Rigidbody::SetAngularDamping(float fractionPerSecond) {
    _angularDamping = std::clamp(fractionPerSecond, 0.0f, 1.0f);
    if (_body) _body->SetDamping(_linearDamping, _angularDamping);
}

void Rigidbody::SetDrag(float perMetre) {
    // NaN and infinity become 0, which turns drag off.
    _drag = std::isfinite(perMetre) ? std::max(0.0f, perMetre) : 0.0f;
    if (_body) _body->SetDrag(_drag);
}

void Rigidbody::SetContinuousCollision(bool enabled) {
    _continuousCollision = enabled;
    if (_body) _body->SetContinuousCollision(enabled);
}

void Rigidbody::SetSleepThreshold(float energyPerUnitMass) {
    _sleepThreshold = std::isfinite(energyPerUnitMass) ? std::max(0.0f, energyPerUnitMass) : 0.0f;
    if (_body) _body->SetSleepThreshold(_sleepThreshold);
}

bool Rigidbody::IsSleeping() const { return _body && _body->IsSleeping(); }

void Rigidbody::AddForce(const glm::vec3& newtons) {
    if (_kinematic) return;
    if (_body) {
        _body->AddForce(newtons);
    } else {
        // Forces add up here, as several calls may come before the body is built.
        _pendingForce += newtons;
    }
}

void Rigidbody::AddImpulse(const glm::vec3& newtonSeconds) {
    if (_kinematic) return;
    if (_body) {
        _body->AddImpulse(newtonSeconds);
    } else {
        // An impulse divided by mass is a change of velocity: 10 newton-seconds on 2 kg adds 5
        // m/s. The mass at the time of the call counts; a later SetMass does not rescale what is
        // already pending.
        _pendingLinearVelocity += newtonSeconds / _mass;
    }
}

void Rigidbody::SetFreezeRotation(bool frozen) {
    _freezeRotation = frozen;
    if (frozen) _pendingAngularVelocity = glm::vec3(0.0f);
    if (_body) _body->SetFreezeRotation(frozen);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* physics = detail::FindPhysics(*this)) physics->MarkDirty(GetGameObject());
}

void Rigidbody::OnDisable() {
    // Destroying the Body takes it out of the simulation now, without waiting for the rebuild.
    _body.reset();
    // Clearing the pending motion makes the body rejoin at rest unless game code sets new motion
    // while it is out.
    _pendingLinearVelocity = glm::vec3(0.0f);
    _pendingAngularVelocity = glm::vec3(0.0f);
    _pendingForce = glm::vec3(0.0f);
    // The object's colliders stay behind as static geometry while they are enabled.
    if (PhysicsWorld* physics = GetWorld().GetSystem<PhysicsWorld>()) physics->MarkDirty(GetGameObject());
}

}  // namespace engine
