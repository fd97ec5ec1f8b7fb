#include "engine/core/LargeBlocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void LargeBlocks::MapOnTheirOwn()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(Threshold));
    // The heap's free top is served before any mapping is made, so a top
    // grown by earlier blocks would take large ones in: it is given back
    // once it reaches the threshold, and grows by no more than is asked.
    mallopt(M_TRIM_THRESHOLD, int(Threshold));
    mallopt(M_TOP_PAD, 0);
    malloc_trim(0);
#endif
}

} // namespace engine
