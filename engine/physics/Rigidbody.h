#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

namespace detail {
class Body;
class BodyBuilder;
}  // namespace detail

// Makes its object a moving body, shaped by the (non-trigger) colliders on the same object;
// colliders on other objects, children included, are not part of it. Without colliders it
// still moves, but touches nothing.
//
// Dynamic bodies are moved by the simulation, which writes their pose to the object after
// every fixed step; setting the object's pose from game code teleports the body (its velocity
// is kept). Kinematic bodies follow their object's pose, which game code sets; they push
// dynamic bodies but nothing pushes them.
//
// The body joins the physics world at the start of the next physics step after the component
// is enabled on an object active in the hierarchy, and leaves it at once when disabled; it
// rejoins at rest. Every property can be set at any time, before the body exists too.
class Rigidbody final : public Component {
public:
    static constexpr float DEFAULT_SLEEP_THRESHOLD = 0.005f;

    Rigidbody();
    ~Rigidbody() override;

    // Kilograms, above 0. Kept while kinematic and used again when the body turns dynamic.
    // Changing it keeps the body's velocity; the inertia follows the new mass.
    // Invalid values (0, negative, NaN) are ignored with a warning.
    float Mass() const { return _mass; }
    void SetMass(float kilograms);

    // Switching either way keeps the mass and leaves the body at rest: a body turned dynamic
    // starts with zero velocity (set one after switching to throw it).
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);

    // Metres per second, world axes. For a kinematic body: the velocity of its last move;
    // setting it is ignored.
    glm::vec3 LinearVelocity() const;
    void SetLinearVelocity(const glm::vec3& metersPerSecond);
    // Radians per second around world axes.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    // Length of the linear velocity.
    float Speed() const;

    // Fraction of the velocity lost per second, from 0 (none) to 1 (all); clamped.
    float LinearDamping() const { return _linearDamping; }
    void SetLinearDamping(float fractionPerSecond);
    float AngularDamping() const { return _angularDamping; }
    void SetAngularDamping(float fractionPerSecond);

    // Drag growing with the square of the speed: before every fixed step the linear velocity
    // loses drag x speed x step of itself, so per metre travelled about this fraction of the
    // speed is lost, however fast. 0 (none) and up; negative values count as 0.
    float Drag() const { return _drag; }
    void SetDrag(float perMetre);

    // Sweeps the body between steps so that a small fast body cannot pass through thin
    // geometry. The sweep uses a sphere a little smaller than the smallest collider part.
    bool ContinuousCollision() const { return _continuousCollision; }
    void SetContinuousCollision(bool enabled);

    // Kinetic energy per kilogram (joules per kilogram) below which the body may fall asleep
    // after resting about 2 seconds; 0 means it never sleeps. A sleeping body wakes when
    // touched, pushed, or given a velocity.
    float SleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float energyPerUnitMass);
    bool IsSleeping() const;

    // Newtons at the center of mass, acting during the next fixed step only. Dynamic only.
    void AddForce(const glm::vec3& newtons);
    // Newton-seconds at the center of mass: an immediate change of velocity. Dynamic only.
    void AddImpulse(const glm::vec3& newtonSeconds);

    // Keeps the body from turning; its angular velocity stays zero.
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool frozen);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::BodyBuilder;

    float _mass = 1.0f;
    bool _kinematic = false;
    float _linearDamping = 0.0f;
    float _angularDamping = 0.0f;
    float _drag = 0.0f;
    bool _continuousCollision = false;
    float _sleepThreshold = DEFAULT_SLEEP_THRESHOLD;
    bool _freezeRotation = false;
    // Motion to give the body when it is next built (while it is out of the world).
    glm::vec3 _pendingLinearVelocity{0.0f};
    glm::vec3 _pendingAngularVelocity{0.0f};
    glm::vec3 _pendingForce{0.0f};
    std::unique_ptr<detail::Body> _body;  // null while out of the world
};

}  // namespace engine
