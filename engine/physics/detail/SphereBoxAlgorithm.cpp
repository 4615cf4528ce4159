/*
 * Skips Bullet's convex pass for a sphere and a box that are out of contact reach, and hands every
 * other case to it unchanged. Register installs one create function for both shape orders, that
 * function builds an algorithm for a pair, and processCollision then decides on each call. The
 * manifold is the state carried between calls: its point count decides whether the distance is
 * measured at all.
 */
#include "engine/physics/detail/SphereBoxAlgorithm.h"

#include "engine/physics/detail/ContactShortcut.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <new>

namespace engine::detail {
namespace {

// Distance from the sphere to the box with its full half extents. Bullet's box is that box with
// its edges rounded by the margin, never larger, so its distance is never smaller.
double SphereBoxGap(const btCollisionObjectWrapper& sphereWrap, const btCollisionObjectWrapper& boxWrap) {
    const auto& sphere = *static_cast<const btSphereShape*>(sphereWrap.getCollisionShape());
    const auto& box = *static_cast<const btBoxShape*>(boxWrap.getCollisionShape());
    // In the box's own space the box is axis-aligned around the origin, so its corners are simply
    // -half and half.
    const btVector3 centre = boxWrap.getWorldTransform().invXform(sphereWrap.getWorldTransform().getOrigin());
    const btVector3 half = box.getHalfExtentsWithMargin();
    // A centre 3 away from the box with radius 1 gives 2; one 0.5 away gives -0.5, an overlap.
    return DistanceToBox(centre, -half, half) - sphere.getRadius();
}

}  // namespace

void SphereBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                          const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) {
    // The first call makes the manifold, and a manifold with points needs its refresh.
    btPersistentManifold* manifold = const_cast<btPersistentManifold*>(getManifold());
    if (manifold && manifold->getNumContacts() == 0) {
        // Either order can arrive here, so the shape type tells which body is the sphere.
        const bool sphereFirst = body0->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
        const double gap = sphereFirst ? SphereBoxGap(*body0, *body1) : SphereBoxGap(*body1, *body0);
        // The slack leans towards running Bullet's pass: a gap barely past the threshold is still
        // searched.
        const double reach = static_cast<double>(manifold->getContactBreakingThreshold()) +
                             resultOut->m_closestPointDistanceThreshold + CONTACT_SLACK_METERS;
        if (gap > reach) {
            // Bullet's pass sets the manifold on the result too, so the skipped case leaves the
            // same one there.
            resultOut->setPersistentManifold(manifold);
            return;
        }
    }
    btConvexConvexAlgorithm::processCollision(body0, body1, dispatchInfo, resultOut);
}

btCollisionAlgorithm* SphereBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    // The block belongs to the dispatcher, which also takes it back, hence placement new.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereBoxAlgorithm));
    return new (memory) SphereBoxAlgorithm(info.m_manifold, info, body0, body1, m_pdSolver, m_numPerturbationIterations,
                                           m_minimumPointsPerturbationThreshold);
}

void SphereBoxAlgorithm::Register(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration,
                                  CreateFunc& function) {
    if (!FitsAlgorithmPool(configuration, sizeof(SphereBoxAlgorithm))) return;
    // One function can serve both orders because processCollision finds the sphere itself. The
    // dispatcher keeps its address, so it must outlive the dispatcher's use of it.
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &function);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &function);
}

}  // namespace engine::detail
