// An asset bundle file on any bytes: opened whole or refused with a reason;
// every asset of an opened bundle can be asked for as a template and as the
// manifest, and a bundle packed from its assets opens to the same assets.
#include "engine/core/Log.h"
#include "engine/resources/AssetBundle.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(std::vector<std::uint8_t>(data, data + size), error);
    if (!bundle) {
        if (error.empty())
            std::abort();
        return 0;
    }
    std::vector<engine::BundleAsset> assets;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        bundle->LoadTemplate(name, error);
        if (const engine::BundleAsset* asset = bundle->Find(name))
            assets.push_back(*asset);
    }
    bundle->LoadManifest(error);

    std::vector<std::uint8_t> packed;
    if (engine::AssetBundle::Pack(bundle->Name(), assets, packed, error)) {
        auto reopened = engine::AssetBundle::LoadFromMemory(packed, error);
        if (!reopened || reopened->GetAllAssetNames() != bundle->GetAllAssetNames())
            std::abort();
    }
    bundle->Unload();
    return 0;
}
