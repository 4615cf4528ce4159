#pragma once

#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/detail/SphereBoxAlgorithm.h"
#include "engine/physics/detail/SphereMeshAlgorithm.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::detail {

class Body;

// Keeps layers apart, never pairs two static objects, and never pairs an object's bodies with
// each other (a moving body and its own trigger).
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

// The Bullet world and the bodies in it, in the order they joined.
class Simulation {
public:
    explicit Simulation(const PhysicsSettings& settings);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    btDiscreteDynamicsWorld& DynamicsWorld() { return _world; }
    btCollisionDispatcher& Dispatcher() { return _dispatcher; }
    const std::vector<Body*>& Bodies() const { return _bodies; }
    // The kinematic and dynamic bodies among them (a body never turns static or stops being
    // static), in the same order.
    const std::vector<Body*>& MovingBodies() const { return _moving; }

    void Add(Body& body, int group, int mask);
    void Remove(Body& body);
    // Out of the world and back in, the body kept (Body::Park, Body::Rejoin).
    void Park(Body& body);
    void Rejoin(Body& body, int group, int mask);
    void StepOnce(float seconds);
    // Wakes every body in contact with `object`.
    void WakeTouching(const btCollisionObject& object);

private:
    btDefaultCollisionConfiguration _configuration;
    SphereMeshAlgorithm::CreateFunc _sphereMesh;
    SphereMeshAlgorithm::CreateFunc _meshSphere;
    SphereBoxAlgorithm::CreateFunc _sphereBox;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    PairFilter _filter;
    std::vector<Body*> _bodies;
    std::vector<Body*> _moving;
    std::vector<Body*> _parked;
};

}  // namespace engine::detail
