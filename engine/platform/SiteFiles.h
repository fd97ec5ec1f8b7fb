#pragma once
// Installed files that a build keeps on its web site instead of on the
// device: the browser's build leaves the large recordings out of the data it
// packs for the first visit, and they are fetched from the site when first
// read (the site's service worker keeps them for offline visits). The reader
// gets the same bytes as from a file.
#include <string>

namespace engine {

class SiteFiles {
public:
    // The address to fetch the installed file at absolute `path` from, when
    // it is not on the device; empty when the file is read as it is.
    static std::string AddressOf(const std::string& path);
};

} // namespace engine
