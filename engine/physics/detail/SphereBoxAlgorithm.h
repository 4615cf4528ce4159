#pragma once

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>

class btCollisionConfiguration;
class btCollisionDispatcher;

namespace engine::detail {

// The contacts of a sphere against a box, exactly as Bullet's convex-against-convex algorithm
// finds them, without its distance search while the pair is plainly apart: when the manifold
// holds no point and the sphere lies farther from the box than the manifold's contact threshold,
// that search could add none, so it is not run. A ball in a hole's cup passes over the score
// trigger's box step after step, and a thrown ball nears the lane's boxes long before it
// touches them.
class SphereBoxAlgorithm : public btConvexConvexAlgorithm {
public:
    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) override;

    // Makes the algorithm for (sphere, box) and (box, sphere) pairs, with the settings of the
    // default configuration's convex algorithm (no perturbed extra points).
    struct CreateFunc : btConvexConvexAlgorithm::CreateFunc {
        CreateFunc() : btConvexConvexAlgorithm::CreateFunc(&depthSolver) {}
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
        btGjkEpaPenetrationDepthSolver depthSolver;  // holds no state between queries
    };

    // Registers both orders on the dispatcher's contact algorithms (see SphereMeshAlgorithm).
    static void Register(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration,
                         CreateFunc& function);
};

}  // namespace engine::detail
