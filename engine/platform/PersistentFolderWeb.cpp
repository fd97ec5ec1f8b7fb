/*
 * Asks the page on each call; any nonzero answer means ready.
 */
#include "engine/platform/PersistentFolder.h"

extern "C" int woodenfish_data_ready_to_show(); // web/page/engine.js

namespace engine {

bool PersistentFolder::ReadyToShow() { return woodenfish_data_ready_to_show() != 0; }

} // namespace engine
