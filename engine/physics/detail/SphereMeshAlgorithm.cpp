#include "engine/physics/detail/SphereMeshAlgorithm.h"

#include "engine/physics/detail/ContactShortcut.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMeshShape.h>

#include <glm/glm.hpp>

#include <new>

namespace engine::detail {
namespace {

// Below this sine of the corner at the first vertex, Bullet's normal of the triangle (which it
// takes from that corner) may be far enough off to find a contact beyond the true distance;
// such slivers always take Bullet's own test.
constexpr float MIN_CORNER_SINE = 1e-3f;

glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

float LengthSquared(const glm::vec3& v) { return glm::dot(v, v); }

// Squared distance from p to the triangle abc (ab = b - a, ac = c - a): the closest point found
// by the Voronoi region of the triangle that holds p (vertex, edge or face). NaN for a
// degenerate triangle.
float DistanceSquared(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                      const glm::vec3& ab, const glm::vec3& ac) {
    const glm::vec3 ap = p - a;
    const float d1 = glm::dot(ab, ap);
    const float d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return LengthSquared(ap);
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp);
    const float d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return LengthSquared(bp);
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return LengthSquared(ap - ab * (d1 / (d1 - d3)));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp);
    const float d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return LengthSquared(cp);
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return LengthSquared(ap - ac * (d2 / (d2 - d6)));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && d4 - d3 >= 0.0f && d5 - d6 >= 0.0f)
        return LengthSquared(bp - (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6))));
    const float scale = 1.0f / (va + vb + vc);
    return LengthSquared(ap - ab * (vb * scale) - ac * (vc * scale));
}

bool IsSliver(const glm::vec3& ab, const glm::vec3& ac) {
    const float limit = MIN_CORNER_SINE * MIN_CORNER_SINE * LengthSquared(ab) * LengthSquared(ac);
    return !(LengthSquared(glm::cross(ab, ac)) >= limit);
}

}  // namespace

void SphereMeshAlgorithm::NearTriangles::Aim(const btVector3& centre, btScalar reach) {
    _centre = ToGlm(centre);
    const float padded = reach + static_cast<float>(CONTACT_SLACK_METERS);
    _reachSquared = padded * padded;
}

void SphereMeshAlgorithm::NearTriangles::processTriangle(btVector3* triangle, int partId, int triangleIndex) {
    Consider(triangle, partId, triangleIndex);
}

void SphereMeshAlgorithm::NearTriangles::Consider(btVector3* triangle, int partId, int triangleIndex) {
    const glm::vec3 a = ToGlm(triangle[0]);
    const glm::vec3 b = ToGlm(triangle[1]);
    const glm::vec3 c = ToGlm(triangle[2]);
    const glm::vec3 ab = b - a;
    const glm::vec3 ac = c - a;
    // A NaN distance (a degenerate triangle) is not "beyond", so Bullet sees it.
    if (DistanceSquared(_centre, a, b, c, ab, ac) > _reachSquared && !IsSliver(ab, ac)) return;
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
    const auto* mesh = static_cast<const btTriangleMeshShape*>(meshWrap->getCollisionShape());
    const auto* sphere = static_cast<const btSphereShape*>(sphereWrap->getCollisionShape());
    btPersistentManifold* manifold = _triangles.m_manifoldPtr;

    resultOut->setPersistentManifold(manifold);
    const btVector3 centre = meshWrap->getWorldTransform().invXform(sphereWrap->getWorldTransform().getOrigin());
    const btScalar reach = sphere->getRadius() + manifold->getContactBreakingThreshold() +
                           resultOut->m_closestPointDistanceThreshold;
    // Every triangle lies inside the mesh's box: beyond the box's reach, none can add a point,
    // and with no point to refresh, Bullet's pass would leave everything as it is.
    if (manifold->getNumContacts() == 0 &&
        DistanceToBox(centre, mesh->getLocalAabbMin(), mesh->getLocalAabbMax()) > reach + CONTACT_SLACK_METERS)
        return;
    _triangles.setTimeStepAndCounters(mesh->getMargin(), dispatchInfo, sphereWrap, meshWrap, resultOut);
    manifold->setBodies(sphereWrap->getCollisionObject(), meshWrap->getCollisionObject());
    _triangles.Aim(centre, reach);
    if (!WalkTree(*mesh, _triangles.getAabbMin(), _triangles.getAabbMax()))
        mesh->processAllTriangles(&_triangles, _triangles.getAabbMin(), _triangles.getAabbMax());
    resultOut->refreshContactPoints();
    _triangles.clearWrapperData();
}

// Bullet's own walk of a quantized tree (TRAVERSAL_STACKLESS, which its meshes keep): every node
// in order, a node whose box misses the query's skipping its subtree; each leaf met hands its
// triangle, read as Bullet reads it, to the filter. Without the per-leaf calls and locks of
// Bullet's node callback, the triangles reach the filter in the same order.
bool SphereMeshAlgorithm::WalkTree(const btTriangleMeshShape& mesh, const btVector3& aabbMin,
                                   const btVector3& aabbMax) {
    if (mesh.getShapeType() != TRIANGLE_MESH_SHAPE_PROXYTYPE) return false;
    btOptimizedBvh* tree =
        const_cast<btBvhTriangleMeshShape&>(static_cast<const btBvhTriangleMeshShape&>(mesh)).getOptimizedBvh();
    if (!tree || !tree->isQuantized()) return false;
    const QuantizedNodeArray& nodes = tree->getQuantizedNodeArray();
    if (nodes.size() == 0) return true;
    // The root's escape index counts the nodes of the whole tree.
    const int nodeCount = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    unsigned short queryMin[3];
    unsigned short queryMax[3];
    tree->quantizeWithClamp(queryMin, aabbMin, 0);
    tree->quantizeWithClamp(queryMax, aabbMax, 1);

    const btStridingMeshInterface& triangles = *mesh.getMeshInterface();
    const btVector3& scaling = triangles.getScaling();
    int lockedPart = -1;
    const unsigned char* vertexBase = nullptr;
    const unsigned char* indexBase = nullptr;
    int vertexCount = 0;
    int vertexStride = 0;
    int indexStride = 0;
    int faceCount = 0;
    PHY_ScalarType vertexType = PHY_FLOAT;
    PHY_ScalarType indexType = PHY_INTEGER;
    btVector3 triangle[3];
    for (int i = 0; i < nodeCount;) {
        const btQuantizedBvhNode& node = nodes[i];
        const bool overlaps = testQuantizedAabbAgainstQuantizedAabb(queryMin, queryMax, node.m_quantizedAabbMin,
                                                                    node.m_quantizedAabbMax);
        if (!node.isLeafNode()) {
            i += overlaps ? 1 : node.getEscapeIndex();
            continue;
        }
        ++i;
        if (!overlaps) continue;
        const int part = node.getPartId();
        if (part != lockedPart) {
            if (lockedPart >= 0) triangles.unLockReadOnlyVertexBase(lockedPart);
            triangles.getLockedReadOnlyVertexIndexBase(&vertexBase, vertexCount, vertexType, vertexStride, &indexBase,
                                                       indexStride, faceCount, indexType, part);
            lockedPart = part;
        }
        const unsigned char* face = indexBase + node.getTriangleIndex() * indexStride;
        for (int corner = 2; corner >= 0; --corner) {
            const int index = indexType == PHY_SHORT ? reinterpret_cast<const unsigned short*>(face)[corner]
                              : indexType == PHY_INTEGER
                                  ? static_cast<int>(reinterpret_cast<const unsigned*>(face)[corner])
                                  : face[corner];
            if (vertexType == PHY_FLOAT) {
                const auto* vertex = reinterpret_cast<const float*>(vertexBase + index * vertexStride);
                triangle[corner] = btVector3(vertex[0] * scaling.getX(), vertex[1] * scaling.getY(),
                                             vertex[2] * scaling.getZ());
            } else {
                const auto* vertex = reinterpret_cast<const double*>(vertexBase + index * vertexStride);
                triangle[corner] = btVector3(btScalar(vertex[0]) * scaling.getX(), btScalar(vertex[1]) * scaling.getY(),
                                             btScalar(vertex[2]) * scaling.getZ());
            }
        }
        _triangles.Consider(triangle, part, node.getTriangleIndex());
    }
    if (lockedPart >= 0) triangles.unLockReadOnlyVertexBase(lockedPart);
    return true;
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
