#include "engine/core/LargeBlocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>

namespace {

// Bytes held in blocks mapped on their own, while `size` bytes are held.
std::size_t MappedWhileHolding(std::size_t size)
{
    // Through a volatile pointer, so the compiler keeps the block.
    static void* volatile held = nullptr;
    held = std::malloc(size);
    std::memset(held, 1, size);
    const std::size_t mapped = mallinfo2().hblkhd;
    std::free(held);
    held = nullptr;
    return mapped;
}

// After a screen-sized block was freed, a smaller large block is still mapped
// on its own (and so returned when freed), not taken from the heap.
TEST(LargeBlocks, StayMappedAfterALargerOneWasFreed)
{
    engine::LargeBlocks::MapOnTheirOwn();
    const std::size_t before = mallinfo2().hblkhd;
    EXPECT_GE(MappedWhileHolding(4 * 1024 * 1024), before + 4 * 1024 * 1024);
    EXPECT_GE(MappedWhileHolding(600 * 1024), before + 600 * 1024);
    EXPECT_GE(MappedWhileHolding(engine::LargeBlocks::Threshold), before + engine::LargeBlocks::Threshold);
}

} // namespace
#endif
