#pragma once
// Large blocks (pixels, decoded sounds) kept out of the heap: each is mapped
// on its own and goes back to the system the moment it is freed. The C
// library otherwise raises its threshold to the largest block freed so far
// (a screen-sized picture) and heaps later ones, whose freed pages then stay
// resident between smaller live blocks.
#include <cstddef>

namespace engine {

class LargeBlocks {
public:
    // Blocks of at least this many bytes are mapped on their own.
    static constexpr std::size_t Threshold = 128 * 1024;
    // Fixes the threshold for the process (no effect where the C library has no such setting).
    static void MapOnTheirOwn();
};

} // namespace engine
