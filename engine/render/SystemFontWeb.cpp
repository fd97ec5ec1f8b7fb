#include "engine/render/SystemFont.h"

namespace engine {

// The site packs the subset of the Chinese font the app's texts need here.
SystemFont::Face SystemFont::Chinese() { return {"/app/fonts/chinese.ttf", 0}; }

void SystemFont::Shutdown() {}

} // namespace engine
