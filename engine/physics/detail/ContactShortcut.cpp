#include "engine/physics/detail/ContactShortcut.h"

#include <BulletCollision/CollisionDispatch/btCollisionConfiguration.h>
#include <LinearMath/btPoolAllocator.h>

namespace engine::detail {

bool FitsAlgorithmPool(btCollisionConfiguration& configuration, std::size_t bytes) {
    const btPoolAllocator* pool = configuration.getCollisionAlgorithmPool();
    return pool && static_cast<std::size_t>(pool->getElementSize()) >= bytes;
}

}  // namespace engine::detail
