/*
 * Measures how far a point lies from a box and checks that a collision algorithm fits the memory
 * blocks Bullet would place it in.
 */
#include "engine/physics/detail/ContactShortcut.h"

#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <LinearMath/btPoolAllocator.h>
#include <LinearMath/btVector3.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {

double DistanceToBox(const btVector3& point, const btVector3& min, const btVector3& max) {
    double outsideSquared = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        // At most one difference per axis is positive. For the unit box at the origin, point (4,
        // 5, 0.5) gives 3, 4 and 0, so the distance is 5.
        const double outside = std::max(
            {0.0, static_cast<double>(min[axis]) - point[axis], static_cast<double>(point[axis]) - max[axis]});
        outsideSquared += outside * outside;
    }
    return std::sqrt(outsideSquared);
}

bool FitsAlgorithmPool(btCollisionConfiguration& configuration, std::size_t bytes) {
    const btPoolAllocator* pool = configuration.getCollisionAlgorithmPool();
    return pool && static_cast<std::size_t>(pool->getElementSize()) >= bytes;
}

}  // namespace engine::detail
