#pragma once

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>

#include <glm/glm.hpp>

class btCollisionConfiguration;
class btCollisionDispatcher;
class btTriangleMeshShape;

namespace engine::detail {

// The contacts of a sphere against a triangle mesh, exactly as Bullet's convex-against-concave
// algorithm finds them (same triangles in the same order, same contact points, same manifold),
// only cheaper: a triangle that lies farther from the sphere than the sphere's radius plus the
// manifold's contact threshold can produce no contact point, so it skips Bullet's whole
// per-triangle pass (a temporary shape, an algorithm made and freed, the sphere-triangle test);
// a pair with no point whose sphere lies beyond the reach of the mesh's box skips the mesh
// whole; and the mesh's tree is walked here, in Bullet's order, without its per-leaf calls.
// A ball rolling past a hole's cup or over the board meets a dozen triangles a step and touches
// two or three of them.
class SphereMeshAlgorithm : public btActivatingCollisionAlgorithm {
public:
    SphereMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, bool swapped);

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) override;
    // The engine never runs the dispatcher's continuous mode (swept bodies use the world's own
    // sweeps), so there is no time of impact to report.
    btScalar calculateTimeOfImpact(btCollisionObject* body0, btCollisionObject* body1,
                                   const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) override;
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Makes the algorithm for (sphere, mesh) pairs, or (mesh, sphere) ones when swapped.
    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
    };

    // Registers both orders on the dispatcher's contact algorithms, when the algorithm pool of
    // the dispatcher's configuration holds blocks large enough; otherwise Bullet's own algorithm
    // stays. The functions must outlive the dispatcher's use of them.
    static void Register(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration, CreateFunc& direct,
                         CreateFunc& swapped);

private:
    // Bullet's triangle pass behind a distance test.
    class NearTriangles : public btConvexTriangleCallback {
    public:
        using btConvexTriangleCallback::btConvexTriangleCallback;
        // The sphere's centre in the mesh's space and how far a contact can reach from it.
        void Aim(const btVector3& centre, btScalar reach);
        void processTriangle(btVector3* triangle, int partId, int triangleIndex) override;
        // The triangle goes on to Bullet's pass unless it lies beyond the reach.
        void Consider(btVector3* triangle, int partId, int triangleIndex);

    private:
        glm::vec3 _centre{0.0f};
        float _reachSquared = 0.0f;
    };

    // Walks the mesh's tree itself; false when the mesh has none it can walk.
    bool WalkTree(const btTriangleMeshShape& mesh, const btVector3& aabbMin, const btVector3& aabbMax);

    NearTriangles _triangles;
    bool _swapped;
};

}  // namespace engine::detail
