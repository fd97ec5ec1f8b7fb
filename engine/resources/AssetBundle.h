#pragma once
// A package of assets opened as one file: templates (JSON scene trees), data and
// any other bytes, each under a name. The file format is our own, big-endian:
//   "WFBUNDLE"  u16 version (1)  str bundle name  u32 asset count
//   per asset:  str name  str type  u32 byte count  bytes
// where str is a u16 byte count and UTF-8. The type is the source file's
// extension ("json", "png", "txt"). Asset names are paths below the bundle's
// source folder without extension ("Panel/TipPanel"); a lookup also finds an
// asset by its last segment ("TipPanel").
//
// Opening reads and checks the whole file at once; a damaged file is refused
// with a reason and never half-opened. tools/ has the packer that writes them.
#include "engine/core/Handle.h"
#include "engine/resources/AssetBundleManifest.h"
#include "engine/resources/Resources.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct BundleAsset {
    std::string name;               // "Panel/TipPanel"
    std::string type;               // "json"
    std::vector<std::uint8_t> bytes;
};

class AssetBundle : public Tracked {
public:
    // The asset of the manifest bundle that holds the bundle list.
    static constexpr const char* ManifestAssetName = "AssetBundleManifest";

    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string& error);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string& error);
    // The file bytes of a bundle; false with a reason when a name or size does not fit the format.
    static bool Pack(const std::string& bundleName, const std::vector<BundleAsset>& assets,
                     std::vector<std::uint8_t>& out, std::string& error);

    const std::string& Name() const { return name_; }
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(const std::string& assetName) const { return Find(assetName) != nullptr; }
    const BundleAsset* Find(const std::string& assetName) const;

    // A template asset parsed once and shared by every copy; nullptr with a
    // reason when missing or not a JSON tree.
    std::shared_ptr<const Template> LoadTemplate(const std::string& assetName, std::string& error) const;
    // The bundle list of a manifest bundle.
    std::shared_ptr<const AssetBundleManifest> LoadManifest(std::string& error) const;

    // Frees the assets; the bundle is dead afterwards (IsLoaded false).
    void Unload();
    bool IsLoaded() const { return loaded_; }

private:
    AssetBundle() = default;

    std::string name_;
    std::vector<BundleAsset> assets_;
    bool loaded_ = true;
    mutable std::map<std::string, std::shared_ptr<const Template>> templates_;
};

} // namespace engine
