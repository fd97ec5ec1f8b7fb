/*
 * Written files count as lasting here, so no frame waits.
 */
#include "engine/platform/PersistentFolder.h"

namespace engine {

bool PersistentFolder::ReadyToShow() { return true; }

} // namespace engine
