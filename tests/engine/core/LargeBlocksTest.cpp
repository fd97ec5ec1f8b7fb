#include "engine/core/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

namespace {

// Bytes the heap grew by while `size` bytes were held.
std::size_t HeapGrowthWhileHolding(std::size_t size)
{
    // Through a volatile pointer, so the compiler keeps the block.
    static void* volatile held = nullptr;
    const std::size_t before = mallinfo2().arena;
    held = std::malloc(size);
    std::memset(held, 1, size);
    const std::size_t during = mallinfo2().arena;
    std::free(held);
    held = nullptr;
    return during > before ? during - before : 0;
}

// After a screen-sized block was freed, a smaller large block still does not
// grow the heap: it is mapped on its own (and so returned when freed), or it
// reuses heap space that is already free, whatever the process did before.
TEST(LargeBlocks, StayMappedAfterALargerOneWasFreed)
{
    engine::LargeBlocks::MapOnTheirOwn();
    EXPECT_EQ(HeapGrowthWhileHolding(4 * 1024 * 1024), 0u);
    EXPECT_EQ(HeapGrowthWhileHolding(600 * 1024), 0u);
    EXPECT_EQ(HeapGrowthWhileHolding(engine::LargeBlocks::Threshold), 0u);
}

} // namespace
#endif
