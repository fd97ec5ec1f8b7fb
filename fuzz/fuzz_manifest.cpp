// The bundle list of a manifest on any text: read or refused with a reason;
// the dependencies of every bundle resolve, cycles included, and a list
// written out reads back the same.
#include "engine/resources/AssetBundleManifest.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto manifest = engine::AssetBundleManifest::FromJson(text, error);
    if (!manifest) {
        if (error.empty())
            std::abort();
        return 0;
    }
    for (const std::string& name : manifest->GetAllAssetBundles())
        manifest->GetAllDependencies(name);
    auto again = engine::AssetBundleManifest::FromJson(manifest->ToJson(), error);
    if (!again || again->ToJson() != manifest->ToJson())
        std::abort();
    return 0;
}
