#include "engine/physics/detail/SphereMeshAlgorithm.h"

#include "engine/physics/detail/ContactShortcut.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <glm/glm.hpp>

#include <new>

namespace engine::detail {
namespace {

// Below this sine of the corner at the first vertex, Bullet's normal of the triangle (which it
// takes from that corner) may be far enough off to find a contact beyond the true distance;
// such slivers always take Bullet's own test.
constexpr double MIN_CORNER_SINE = 1e-3;

glm::dvec3 ToDouble(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

double LengthSquared(const glm::dvec3& v) { return glm::dot(v, v); }

// Squared distance from p to the triangle abc: the closest point found by the Voronoi region
// of the triangle that holds p (vertex, edge or face). NaN for a degenerate triangle.
double DistanceSquared(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c) {
    const glm::dvec3 ab = b - a;
    const glm::dvec3 ac = c - a;
    const glm::dvec3 ap = p - a;
    const double d1 = glm::dot(ab, ap);
    const double d2 = glm::dot(ac, ap);
    if (d1 <= 0.0 && d2 <= 0.0) return LengthSquared(ap);
    const glm::dvec3 bp = p - b;
    const double d3 = glm::dot(ab, bp);
    const double d4 = glm::dot(ac, bp);
    if (d3 >= 0.0 && d4 <= d3) return LengthSquared(bp);
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0) return LengthSquared(ap - ab * (d1 / (d1 - d3)));
    const glm::dvec3 cp = p - c;
    const double d5 = glm::dot(ab, cp);
    const double d6 = glm::dot(ac, cp);
    if (d6 >= 0.0 && d5 <= d6) return LengthSquared(cp);
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0) return LengthSquared(ap - ac * (d2 / (d2 - d6)));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && d4 - d3 >= 0.0 && d5 - d6 >= 0.0)
        return LengthSquared(bp - (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
    const double scale = 1.0 / (va + vb + vc);
    return LengthSquared(ap - ab * (vb * scale) - ac * (vc * scale));
}

bool IsSliver(const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c) {
    const glm::dvec3 ab = b - a;
    const glm::dvec3 ac = c - a;
    const double limit = MIN_CORNER_SINE * MIN_CORNER_SINE * LengthSquared(ab) * LengthSquared(ac);
    return !(LengthSquared(glm::cross(ab, ac)) >= limit);
}

}  // namespace

void SphereMeshAlgorithm::NearTriangles::Aim(const btVector3& centre, btScalar reach) {
    _centre = centre;
    const double padded = static_cast<double>(reach) + CONTACT_SLACK_METERS;
    _reachSquared = padded * padded;
}

void SphereMeshAlgorithm::NearTriangles::processTriangle(btVector3* triangle, int partId, int triangleIndex) {
    const glm::dvec3 a = ToDouble(triangle[0]);
    const glm::dvec3 b = ToDouble(triangle[1]);
    const glm::dvec3 c = ToDouble(triangle[2]);
    // A NaN distance (a degenerate triangle) is not "beyond", so Bullet sees it.
    if (DistanceSquared(ToDouble(_centre), a, b, c) > _reachSquared && !IsSliver(a, b, c)) return;
    btConvexTriangleCallback::processTriangle(triangle, partId, triangleIndex);
}

SphereMeshAlgorithm::SphereMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                         bool swapped)
    : btActivatingCollisionAlgorithm(info, body0, body1),
      _triangles(info.m_dispatcher1, body0, body1, swapped),
      _swapped(swapped) {}

// The steps of Bullet's convex-against-concave pass, with the sphere's reach handed to the
// triangle filter before the mesh is walked.
void SphereMeshAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                           const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) {
    const btCollisionObjectWrapper* sphereWrap = _swapped ? body1 : body0;
    const btCollisionObjectWrapper* meshWrap = _swapped ? body0 : body1;
    const auto* mesh = static_cast<const btConcaveShape*>(meshWrap->getCollisionShape());
    const auto* sphere = static_cast<const btSphereShape*>(sphereWrap->getCollisionShape());
    btPersistentManifold* manifold = _triangles.m_manifoldPtr;

    resultOut->setPersistentManifold(manifold);
    _triangles.setTimeStepAndCounters(mesh->getMargin(), dispatchInfo, sphereWrap, meshWrap, resultOut);
    manifold->setBodies(sphereWrap->getCollisionObject(), meshWrap->getCollisionObject());
    _triangles.Aim(
        meshWrap->getWorldTransform().invXform(sphereWrap->getWorldTransform().getOrigin()),
        sphere->getRadius() + manifold->getContactBreakingThreshold() + resultOut->m_closestPointDistanceThreshold);
    mesh->processAllTriangles(&_triangles, _triangles.getAabbMin(), _triangles.getAabbMax());
    resultOut->refreshContactPoints();
    _triangles.clearWrapperData();
}

btScalar SphereMeshAlgorithm::calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                                    btManifoldResult*) {
    return 1.0f;
}

void SphereMeshAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (_triangles.m_manifoldPtr) manifolds.push_back(_triangles.m_manifoldPtr);
}

btCollisionAlgorithm* SphereMeshAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereMeshAlgorithm));
    return new (memory) SphereMeshAlgorithm(info, body0, body1, m_swapped);
}

void SphereMeshAlgorithm::Register(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration,
                                   CreateFunc& direct, CreateFunc& swapped) {
    if (!FitsAlgorithmPool(configuration, sizeof(SphereMeshAlgorithm))) return;
    direct.m_swapped = false;
    swapped.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, TRIANGLE_MESH_SHAPE_PROXYTYPE, &direct);
    dispatcher.registerCollisionCreateFunc(TRIANGLE_MESH_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &swapped);
}

}  // namespace engine::detail
