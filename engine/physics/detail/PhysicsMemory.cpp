/*
 * Makes Bullet allocate from BlockPool by installing two forwarding functions; the constant true
 * result lets a static initialiser make the call.
 */
#include "engine/physics/detail/PhysicsMemory.h"

#include "engine/platform/BlockPool.h"

#include <LinearMath/btAlignedAllocator.h>

namespace engine::detail {
namespace {

void* AllocatePhysics(size_t bytes) { return BlockPool::Allocate(bytes); }
void ReleasePhysics(void* block) { BlockPool::Release(block); }

}  // namespace

bool UsePooledPhysicsMemory() {
    btAlignedAllocSetCustom(AllocatePhysics, ReleasePhysics);
    return true;
}

}  // namespace engine::detail
