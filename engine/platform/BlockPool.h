#pragma once

#include <cstddef>
#include <new>

namespace engine {

// Keeps freed small blocks for reuse, so that what is made and dropped again and again (physics
// bodies and the physics library's own objects, routine frames, scheduler waits) stops reaching
// the heap once the game has warmed up. Blocks of up to MAX_POOLED_BYTES come in power-of-two
// size classes, taken from the heap a slab of 16 KiB at a time; a freed one goes on its class's
// list and is never handed back to the heap, so the pool holds at most the peak of what was in
// use at once, rounded up to a slab per class. Larger blocks go to the heap and
// back. Every block knows its class, so Release needs no size. Thread-safe. Under
// AddressSanitizer every block goes to the heap and back, so that use after free is still seen.
namespace BlockPool {

inline constexpr std::size_t MAX_POOLED_BYTES = 4096;

// Aligned for any fundamental type, like operator new; throws std::bad_alloc.
void* Allocate(std::size_t bytes);
// A block from Allocate, or null.
void Release(void* block) noexcept;

}  // namespace BlockPool

// A standard allocator over BlockPool, for the control blocks of shared objects.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) { return static_cast<T*>(BlockPool::Allocate(count * sizeof(T))); }
    void deallocate(T* block, std::size_t) noexcept { BlockPool::Release(block); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
