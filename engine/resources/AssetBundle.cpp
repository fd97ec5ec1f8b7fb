/*
 * Converts between a list of named assets and one block of bytes, and serves the assets once they
 * are in memory. Reading goes through a bounds-checked cursor, and writing through small helpers
 * that mirror it field by field, so a change to the layout must be made on both sides. A loaded
 * bundle owns copies of its assets; lookups hand out pointers into that list, while parsed
 * templates are cached beside it and shared. Unloading empties both.
 */
#include "engine/resources/AssetBundle.h"

#include "engine/json/JsonNesting.h"
#include "engine/storage/FileSystem.h"

#include <cstring>
#include <limits>

namespace engine {
namespace {

constexpr char Magic[8] = {'W', 'F', 'B', 'U', 'N', 'D', 'L', 'E'};
constexpr std::uint16_t Version = 1;

// A forward cursor over borrowed bytes, so the vector must outlive it. A read that fails returns
// false and its value must not be used.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    bool Take(std::size_t count, const std::uint8_t*& at)
    {
        // index_ never passes the end, so the subtraction cannot wrap, whereas index_ + count
        // could overflow for a huge count.
        if (bytes_.size() - index_ < count)
            return false;
        at = bytes_.data() + index_;
        index_ += count;
        return true;
    }
    bool U16(std::uint16_t& value)
    {
        const std::uint8_t* at;
        if (!Take(2, at))
            return false;
        // The high byte comes first: 0x01 0x02 gives 1 * 256 + 2 = 258.
        value = std::uint16_t(at[0] << 8 | at[1]);
        return true;
    }
    bool U32(std::uint32_t& value)
    {
        const std::uint8_t* at;
        if (!Take(4, at))
            return false;
        // The bytes are widened before shifting, because a byte promotes to int and a shift by 24
        // could reach its sign bit.
        value = std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
        return true;
    }
    bool String(std::string& value)
    {
        std::uint16_t count;
        const std::uint8_t* at;
        // The length is read first and then used by Take; the short circuit keeps an unset count
        // from being used.
        if (!U16(count) || !Take(count, at))
            return false;
        value.assign(reinterpret_cast<const char*>(at), count);
        return true;
    }
    std::size_t Left() const { return bytes_.size() - index_; }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t index_ = 0;
};

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(std::uint8_t(value >> 8));
    out.push_back(std::uint8_t(value));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

bool PutString(std::vector<std::uint8_t>& out, const std::string& text)
{
    // The length prefix has 16 bits, so 65535 bytes is the longest text; a longer one is refused
    // before anything is written.
    if (text.size() > std::numeric_limits<std::uint16_t>::max())
        return false;
    PutU16(out, std::uint16_t(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    return true;
}

// "Panel/TipPanel" gives "TipPanel"; a name without a slash comes back whole.
std::string LastSegment(const std::string& name)
{
    auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string& error)
{
    auto content = FileSystem::ReadAll(path, error);
    if (!content)
        return nullptr;
    auto bundle = LoadFromMemory(std::vector<std::uint8_t>(content->begin(), content->end()), error);
    // The path is put in front here because the memory loader knows only the bytes.
    if (!bundle)
        error = path + ": " + error;
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes, std::string& error)
{
    Reader reader(bytes);
    const std::uint8_t* magic;
    std::uint16_t version = 0;
    if (!reader.Take(sizeof Magic, magic) || std::memcmp(magic, Magic, sizeof Magic) != 0) {
        error = "not an asset bundle";
        return nullptr;
    }
    if (!reader.U16(version) || version != Version) {
        error = "an asset bundle of an unknown version";
        return nullptr;
    }
    // The constructor is private, which make_shared cannot reach, so the object is created with
    // new inside this member.
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    std::uint32_t count = 0;
    if (!reader.String(bundle->name_) || !reader.U32(count)) {
        error = "the asset bundle is cut short";
        return nullptr;
    }
    // Every asset takes at least 8 bytes: no count can ask for more than is there.
    if (count > reader.Left() / 8) {
        error = "the asset bundle lists more assets than it holds";
        return nullptr;
    }
    bundle->assets_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        BundleAsset asset;
        std::uint32_t size = 0;
        const std::uint8_t* at;
        // The reads follow the file's field order, and each runs only if the one before it
        // succeeded.
        if (!reader.String(asset.name) || !reader.String(asset.type) || !reader.U32(size) || !reader.Take(size, at)) {
            error = "the asset bundle is cut short";
            return nullptr;
        }
        asset.bytes.assign(at, at + size);
        bundle->assets_.push_back(std::move(asset));
    }
    return bundle;
}

bool AssetBundle::Pack(const std::string& bundleName, const std::vector<BundleAsset>& assets,
                       std::vector<std::uint8_t>& out, std::string& error)
{
    // Whatever `out` held is replaced. After a false return it holds only the part written so far,
    // so callers must check the result before using it.
    out.assign(Magic, Magic + sizeof Magic);
    PutU16(out, Version);
    if (!PutString(out, bundleName)) {
        error = "the bundle name is too long";
        return false;
    }
    if (assets.size() > std::numeric_limits<std::uint32_t>::max()) {
        error = "too many assets";
        return false;
    }
    PutU32(out, std::uint32_t(assets.size()));
    for (const auto& asset : assets) {
        if (!PutString(out, asset.name) || !PutString(out, asset.type)) {
            // The name may itself be the text that is too long, so the message quotes at most 80
            // bytes of it.
            error = "the name or type of " + asset.name.substr(0, 80) + " is too long";
            return false;
        }
        if (asset.bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
            error = asset.name + " is too large for a bundle";
            return false;
        }
        PutU32(out, std::uint32_t(asset.bytes.size()));
        out.insert(out.end(), asset.bytes.begin(), asset.bytes.end());
    }
    return true;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const
{
    std::vector<std::string> names;
    for (const auto& asset : assets_)
        names.push_back(asset.name);
    return names;
}

// Full names are tried over the whole list before last segments, so an asset named exactly
// "TipPanel" wins over an earlier "Panel/TipPanel". Among equal matches the first in file order is
// taken. The pointer is good only until Unload.
const BundleAsset* AssetBundle::Find(const std::string& assetName) const
{
    for (const auto& asset : assets_)
        if (asset.name == assetName)
            return &asset;
    for (const auto& asset : assets_)
        if (LastSegment(asset.name) == assetName)
            return &asset;
    return nullptr;
}

std::shared_ptr<const Template> AssetBundle::LoadTemplate(const std::string& assetName, std::string& error) const
{
    // The key is the name as asked for, so a full name and its last segment get separate entries.
    // Failures are not cached and are tried again on the next call.
    if (auto cached = templates_.find(assetName); cached != templates_.end())
        return cached->second;
    const BundleAsset* asset = Find(assetName);
    if (!asset) {
        error = "the bundle " + name_ + " has no asset " + assetName;
        return nullptr;
    }
    auto root = JsonNesting::Parse<nlohmann::ordered_json>(std::string_view(reinterpret_cast<const char*>(asset->bytes.data()), asset->bytes.size()));
    if (root.is_discarded() || !root.is_object()) {
        error = "the asset " + assetName + " of the bundle " + name_ + " is not a template";
        return nullptr;
    }
    auto parsed = std::make_shared<Template>();
    // The path uses the asset's full name even when it was found by its last segment, as in
    // "ui:Panel/TipPanel".
    parsed->path = name_ + ":" + asset->name;
    parsed->root = std::move(root);
    templates_[assetName] = parsed;
    return parsed;
}

std::shared_ptr<const AssetBundleManifest> AssetBundle::LoadManifest(std::string& error) const
{
    const BundleAsset* asset = Find(ManifestAssetName);
    if (!asset) {
        error = "the bundle " + name_ + " holds no manifest";
        return nullptr;
    }
    return AssetBundleManifest::FromJson(std::string(asset->bytes.begin(), asset->bytes.end()), error);
}

// Pointers from Find dangle after this, but templates that callers still hold live on through
// their shared pointers. The bundle's name stays.
void AssetBundle::Unload()
{
    assets_.clear();
    templates_.clear();
    loaded_ = false;
}

} // namespace engine
