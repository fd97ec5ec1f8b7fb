#include "engine/platform/SiteFiles.h"

#include <emscripten.h>

#include <sys/stat.h>

namespace engine {
namespace {

// The packed data's root in the page's file system; the site holds what the
// pack left out under the same path (scripts/build-web.sh).
constexpr const char* PackedRoot = "/app/";

const std::string& SiteBase()
{
    static const std::string base = emscripten_run_script_string("document.baseURI.replace(/[^/]*$/, '')");
    return base;
}

} // namespace

std::string SiteFiles::AddressOf(const std::string& path)
{
    const std::string root = PackedRoot;
    struct stat status {};
    if (path.rfind(root, 0) != 0 || path.find("/../") != std::string::npos || stat(path.c_str(), &status) == 0)
        return {};
    return SiteBase() + path.substr(1);
}

} // namespace engine
