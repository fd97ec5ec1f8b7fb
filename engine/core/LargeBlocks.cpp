/*
 * Fixes glibc's mmap threshold through mallopt, which also ends its automatic adjustment.
 */
#include "engine/core/LargeBlocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void LargeBlocks::MapOnTheirOwn()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(Threshold));
#endif
}

} // namespace engine
