#include "engine/platform/Threads.h"

namespace engine {

bool Threads::Available() { return true; }

} // namespace engine
