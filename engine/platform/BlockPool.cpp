#include "engine/platform/BlockPool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>

namespace engine::BlockPool {
namespace {

// In front of every block: its size class, or LARGE. Keeps the payload aligned as operator new's.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) Header {
    uint32_t sizeClass;
};
constexpr uint32_t LARGE = UINT32_MAX;
constexpr std::size_t SMALLEST_BYTES = 16;
constexpr std::size_t CLASS_COUNT = 9;  // 16 .. 4096 bytes
constexpr std::size_t SLAB_BYTES = 16384;
static_assert(SMALLEST_BYTES << (CLASS_COUNT - 1) == MAX_POOLED_BYTES);

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::mutex mutex;
    std::array<FreeBlock*, CLASS_COUNT> free{};
};

// Never destroyed: the physics library may free blocks from static destructors.
Pool& ThePool() {
    static Pool* pool = new Pool;
    return *pool;
}

uint32_t ClassOf(std::size_t bytes) {
    uint32_t sizeClass = 0;
    while ((SMALLEST_BYTES << sizeClass) < bytes) ++sizeClass;
    return sizeClass;
}

void* Payload(Header* header) { return header + 1; }
Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

#if defined(__SANITIZE_ADDRESS__)
constexpr bool POOLED = false;
#else
constexpr bool POOLED = true;
#endif

}  // namespace

void* Allocate(std::size_t bytes) {
    if (!POOLED) return ::operator new(bytes == 0 ? 1 : bytes);
    if (bytes > MAX_POOLED_BYTES) {
        auto* header = static_cast<Header*>(::operator new(sizeof(Header) + bytes));
        header->sizeClass = LARGE;
        return Payload(header);
    }
    const uint32_t sizeClass = ClassOf(bytes);
    Pool& pool = ThePool();
    {
        std::lock_guard lock(pool.mutex);
        if (FreeBlock* block = pool.free[sizeClass]) {
            pool.free[sizeClass] = block->next;
            return block;
        }
    }
    // An empty class takes a whole slab of blocks at once: the pool reaches a match's peak in a
    // few steps, early, instead of one heap call each time the peak grows by one block.
    const std::size_t stride = sizeof(Header) + (SMALLEST_BYTES << sizeClass);
    const std::size_t count = std::max<std::size_t>(1, SLAB_BYTES / stride);
    auto* slab = static_cast<unsigned char*>(::operator new(stride* count));
    for (std::size_t i = 0; i < count; ++i) reinterpret_cast<Header*>(slab + i * stride)->sizeClass = sizeClass;
    {
        std::lock_guard lock(pool.mutex);
        for (std::size_t i = count - 1; i > 0; --i) {
            auto* spare = static_cast<FreeBlock*>(Payload(reinterpret_cast<Header*>(slab + i * stride)));
            spare->next = pool.free[sizeClass];
            pool.free[sizeClass] = spare;
        }
    }
    return Payload(reinterpret_cast<Header*>(slab));
}

void Release(void* block) noexcept {
    if (!POOLED) {
        ::operator delete(block);
        return;
    }
    if (!block) return;
    Header* header = HeaderOf(block);
    if (header->sizeClass == LARGE) {
        ::operator delete(header);
        return;
    }
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mutex);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pool.free[header->sizeClass];
    pool.free[header->sizeClass] = freed;
}

}  // namespace engine::BlockPool
