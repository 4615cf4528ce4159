#include "engine/platform/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Every size, pooled or not, gives a usable block aligned as operator new's; a released block
// of a pooled size is the next one handed out for its size class.
TEST(BlockPool, BlocksAreAlignedWholeAndReusedWithinTheirSizeClass) {
    for (const std::size_t bytes : {std::size_t{1}, std::size_t{24}, std::size_t{100}, BlockPool::MAX_POOLED_BYTES,
                                    BlockPool::MAX_POOLED_BYTES + 1, std::size_t{100'000}}) {
        void* block = BlockPool::Allocate(bytes);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u) << bytes;
        std::memset(block, 0xab, bytes);
        BlockPool::Release(block);
#if !defined(__SANITIZE_ADDRESS__)  // the sanitizer's builds hand every block back to the heap
        if (bytes <= BlockPool::MAX_POOLED_BYTES) {
            void* again = BlockPool::Allocate(bytes);
            EXPECT_EQ(again, block) << bytes;
            BlockPool::Release(again);
        }
#endif
    }
    BlockPool::Release(nullptr);

    // Shared objects made through the allocator live and die as usual.
    std::vector<std::shared_ptr<std::vector<int>>> shared;
    for (int i = 0; i < 100; ++i)
        shared.push_back(std::allocate_shared<std::vector<int>>(PoolAllocator<std::vector<int>>(), 3, i));
    EXPECT_EQ((*shared[42])[2], 42);
}

// Blocks held at once, many more than one slab of their class, never overlap, and each keeps
// its class when released and taken again.
TEST(BlockPool, ManyBlocksHeldAtOnceAreSeparate) {
    for (const std::size_t bytes : {std::size_t{16}, std::size_t{200}, BlockPool::MAX_POOLED_BYTES}) {
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 300; ++i) {
            blocks.push_back(static_cast<unsigned char*>(BlockPool::Allocate(bytes)));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
            std::memset(blocks.back(), i & 0xff, bytes);
        }
        for (int i = 0; i < 300; ++i) {
            const std::vector<unsigned char> expected(bytes, static_cast<unsigned char>(i & 0xff));
            EXPECT_EQ(std::memcmp(blocks[i], expected.data(), bytes), 0) << bytes << " block " << i;
        }
        for (unsigned char* block : blocks) BlockPool::Release(block);
        void* again = BlockPool::Allocate(bytes);
        std::memset(again, 0xcd, bytes);
        BlockPool::Release(again);
    }
}

}  // namespace
}  // namespace engine
