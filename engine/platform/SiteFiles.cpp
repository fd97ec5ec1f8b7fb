#include "engine/platform/SiteFiles.h"

namespace engine {

// On the desktop every installed file is on the disk.
std::string SiteFiles::AddressOf(const std::string&) { return {}; }

} // namespace engine
