#include "engine/physics/detail/Simulation.h"

#include "engine/physics/detail/Body.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/PhysicsMemory.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

namespace engine::detail {

namespace {

// Before any world exists (see PhysicsMemory.h).
[[maybe_unused]] const bool POOLED_MEMORY = UsePooledPhysicsMemory();

// A sphere touching a mesh where two coplanar triangles meet gets its contact moved to the point
// right below its centre, at its true depth under the surface. Bullet's edge fix only turns the
// normal; the contact point it leaves sits on the sphere's front, which sinks into the surface
// as the sphere rolls on and kicks it upwards.
void FlattenSphereContact(btManifoldPoint& point, const btCollisionObjectWrapper& sphere,
                          const btCollisionObjectWrapper& triangle) {
    if (sphere.getCollisionShape()->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return;
    const auto& face = *static_cast<const btTriangleShape*>(triangle.getCollisionShape());
    btVector3 normal;
    face.calcNormal(normal);
    normal = triangle.getWorldTransform().getBasis() * normal;
    if (normal.dot(point.m_normalWorldOnB) < 0.9999f) return;  // a real bend, not a flat seam
    const btVector3 centre = sphere.getWorldTransform().getOrigin();
    const btScalar height = (centre - triangle.getWorldTransform() * face.m_vertices1[0]).dot(normal);
    if (height <= 0) return;
    const btScalar radius = static_cast<const btSphereShape*>(sphere.getCollisionShape())->getRadius();
    const btScalar distance = height - radius;
    point.m_normalWorldOnB = normal;
    point.m_distance1 = distance;
    point.m_positionWorldOnA = centre - normal * radius;
    point.m_positionWorldOnB = point.m_positionWorldOnA - normal * distance;
    point.m_localPointA = sphere.getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnA);
    point.m_localPointB = triangle.getCollisionObject()->getWorldTransform().invXform(point.m_positionWorldOnB);
}

// Runs inside Bullet when a contact point is added for an object that asked for it (meshes):
// contacts on the shared edges of a mesh take the surface's normal, so a rolling ball does not
// hop at every seam. Meshes are always the second object of their contact manifolds.
bool SmoothMeshEdges(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int /*part0*/, int /*index0*/,
                     const btCollisionObjectWrapper* wrap1, int part1, int index1) {
    if (wrap1->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return true;
    const btVector3 before = point.m_normalWorldOnB;
    btAdjustInternalEdgeContacts(point, wrap1, wrap0, part1, index1);
    if (point.m_normalWorldOnB != before) FlattenSphereContact(point, *wrap0, *wrap1);
    return true;
}

const Body* BodyOf(const btBroadphaseProxy* proxy) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<const Body*>(object->getUserPointer());
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0) return false;
    if ((proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) return false;
    const Body* body0 = BodyOf(proxy0);
    const Body* body1 = BodyOf(proxy1);
    if (!body0 || !body1) return true;
    if (body0->Kind() == BodyKind::Static && body1->Kind() == BodyKind::Static) return false;
    return !(body0->ObjectKey() == body1->ObjectKey());
}

Simulation::Simulation(const PhysicsSettings& settings) {
    _world.setGravity(ToBt(settings.gravity));
    // Static objects only move when game code moves them, and their bounds are refreshed then.
    _world.setForceUpdateAllAabbs(false);
    _broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_filter);
    gContactAddedCallback = SmoothMeshEdges;
    SphereMeshAlgorithm::Register(_dispatcher, _configuration, _sphereMesh, _meshSphere);
    SphereBoxAlgorithm::Register(_dispatcher, _configuration, _sphereBox);
}

Simulation::~Simulation() {
    std::vector<Body*> remaining = std::move(_bodies);
    _bodies.clear();
    _moving.clear();
    for (Body* body : remaining) body->LeaveSimulation();
    std::vector<Body*> parked = std::move(_parked);
    _parked.clear();
    for (Body* body : parked) body->_simulation = nullptr;
}

void Simulation::Add(Body& body, int group, int mask) {
    _world.addRigidBody(&body.Rigid(), group, mask);
    _bodies.push_back(&body);
    if (body.Kind() != BodyKind::Static) _moving.push_back(&body);
}

void Simulation::Remove(Body& body) {
    if (body.IsParked()) {
        std::erase(_parked, &body);
        return;
    }
    _world.removeRigidBody(&body.Rigid());
    auto found = std::find(_bodies.begin(), _bodies.end(), &body);
    if (found != _bodies.end()) _bodies.erase(found);
    if (body.Kind() != BodyKind::Static) std::erase(_moving, &body);
}

void Simulation::Park(Body& body) {
    Remove(body);
    _parked.push_back(&body);
}

void Simulation::Rejoin(Body& body, int group, int mask) {
    std::erase(_parked, &body);
    Add(body, group, mask);
}

void Simulation::WakeTouching(const btCollisionObject& object) {
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold* manifold = _dispatcher.getManifoldByIndexInternal(i);
        if (manifold->getBody0() == &object) const_cast<btCollisionObject*>(manifold->getBody1())->activate();
        if (manifold->getBody1() == &object) const_cast<btCollisionObject*>(manifold->getBody0())->activate();
    }
}

void Simulation::StepOnce(float seconds) {
    for (Body* body : _moving) body->ApplyDrag(seconds);
    // No internal substeps: the caller runs the fixed steps, so each call is exactly one.
    _world.stepSimulation(seconds, 0, seconds);
}

}  // namespace engine::detail
