/*
 * Checks how asset bundles are found, opened and copied into a scene, using bundle files that the
 * tests pack themselves. Template JSON is packed under the Android folder of an `install` or a
 * `persistent` root, and the manifest is written the same way. The tests then ask the loader for
 * bundles or GameTools for placed copies, and read the captured log for errors. Files have to be
 * on disk before they are asked for, and a manifest has to be written before Initialize, which
 * reads it.
 */
#include "app/resources/AssetLoaderFixture.h"

#include "app/core/GameTools.h"
#include "engine/resources/AssetBundle.h"
#include "engine/ui/UIRect.h"

namespace {

class AssetBundleLoadingTest : public AssetLoaderFixture {
protected:
    // A bundle file of template assets (name → JSON) in the bundle folder of `root`.
    void WriteBundle(const std::string& root, const std::string& name, std::vector<std::pair<std::string, std::string>> assets)
    {
        std::vector<engine::BundleAsset> packed;
        for (auto& [assetName, json] : assets)
            packed.push_back({assetName, "json", {json.begin(), json.end()}});
        std::vector<std::uint8_t> bytes;
        std::string error;
        // An ASSERT inside a helper leaves only the helper. After a failed pack the test is marked
        // as failed, but its body goes on without the file.
        ASSERT_TRUE(engine::AssetBundle::Pack(name, packed, bytes, error)) << error;
        std::filesystem::create_directories(folder / (root + "/AssetBundles/Android"));
        WriteFileBytes(folder / (root + "/AssetBundles/Android/" + name), std::string(bytes.begin(), bytes.end()));
    }
    void WriteManifest(const std::string& root, const std::string& json)
    {
        // The manifest is itself a bundle. It carries the name of the platform folder it lies in,
        // Android, and holds one asset under the fixed manifest name.
        WriteBundle(root, "Android", {{engine::AssetBundle::ManifestAssetName, json}});
    }

    // Both anchors sit on one point and the size is 100 × 40, so a copy that keeps this rect is
    // easy to tell from one stretched over its parent.
    static constexpr const char* Row =
        R"({"name": "Row", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [100, 40]}})";
};

} // namespace

TEST_F(AssetBundleLoadingTest, TheManifestGivesEachBundleAllItsDependencies)
{
    WriteManifest("install", R"({"bundles": [{"name": "ui", "dependencies": ["icons"]},
                                             {"name": "icons", "dependencies": ["common"]},
                                             {"name": "common"}]})");
    Loader().Initialize(engine::RuntimePlatform::Android);
    ASSERT_TRUE(Loader().Manifest());
    ASSERT_TRUE(Loader().Dependencies("ui"));
    // Dependencies are followed through: ui names only icons, and common comes in by way of icons.
    // The order is part of the check, with the direct dependency first.
    EXPECT_EQ(*Loader().Dependencies("ui"), (std::vector<std::string>{"icons", "common"}));
    // A bundle listed without a dependencies key yields an empty list, not a missing one.
    EXPECT_TRUE(Loader().Dependencies("common")->empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AssetBundleLoadingTest, ABundleOpensWithItsDependenciesOnceAndThePersistentCopyWins)
{
    WriteManifest("install", R"({"bundles": [{"name": "ui", "dependencies": ["common"]}, {"name": "common"}]})");
    WriteBundle("install", "ui", {{"Panel/Row", "{}"}});
    // The two copies of ui differ on purpose: the installed Row is an empty object, while this one
    // has a name. Reading that name back shows which file was opened.
    WriteBundle("persistent", "ui", {{"Panel/Row", Row}});
    WriteBundle("install", "common", {{"Shared", "{}"}});
    Loader().Initialize(engine::RuntimePlatform::Android);

    std::vector<std::shared_ptr<engine::AssetBundle>> opened;
    Loader().LoadAssetBundle("ui", [&](const std::shared_ptr<engine::AssetBundle>& bundle) { opened.push_back(bundle); });
    ASSERT_EQ(opened.size(), 1u) << "called before LoadAssetBundle returns";
    std::string error;
    // The asset was packed as Panel/Row and is found here by its last segment alone.
    EXPECT_EQ(opened[0]->LoadTemplate("Row", error)->root["name"], "Row") << "the persistent copy";
    Loader().LoadAssetBundle("common", [&](const std::shared_ptr<engine::AssetBundle>& bundle) { opened.push_back(bundle); });
    Loader().LoadAssetBundle("ui", [&](const std::shared_ptr<engine::AssetBundle>& bundle) { opened.push_back(bundle); });
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[1]->Contains("Shared")) << "opened as a dependency of ui";
    // Comparing shared pointers compares identity, so a second bundle read from the same file
    // would fail here.
    EXPECT_EQ(opened[2], opened[0]) << "kept open and handed out again";
}

// Following a to b leads back to a, which is already being opened. The loader has to stop there,
// or the load would go round without end. The callback belongs to the request, so it still runs
// once.
TEST_F(AssetBundleLoadingTest, DependenciesInACycleAreOpenedOnce)
{
    WriteManifest("install", R"({"bundles": [{"name": "a", "dependencies": ["b"]}, {"name": "b", "dependencies": ["a"]}]})");
    WriteBundle("install", "a", {{"A", "{}"}});
    WriteBundle("install", "b", {{"B", "{}"}});
    Loader().Initialize(engine::RuntimePlatform::Android);
    int calls = 0;
    Loader().LoadAssetBundle("a", [&](const std::shared_ptr<engine::AssetBundle>&) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AssetBundleLoadingTest, TheToolkitPlacesCopiesOfBundleTemplates)
{
    WriteBundle("install", "ui", {{"Panel/Row", Row}});
    engine::SceneObject* parent = MakeCanvas();
    engine::SceneObject* panel = GameTools::AssetLoadPanel("ui", "Row", parent);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Name(), "Row");
    EXPECT_EQ(panel->Parent(), parent);
    // AssetLoadPanel replaces the template's rect: anchors at (0, 0) and (1, 1) with no size
    // difference make the copy fill its parent, whatever size the template asked for.
    EXPECT_EQ(panel->Rect()->AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(panel->Rect()->AnchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(panel->Rect()->SizeDelta(), (engine::Vector2{0, 0}));

    // The full asset name is used this time, yet the copy is still named after the last segment.
    engine::SceneObject* placed = GameTools::AssetLoad("ui", "Panel/Row", parent);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->Name(), "Row");
    EXPECT_EQ(placed->Rect()->SizeDelta(), (engine::Vector2{100, 40})) << "placed, not stretched";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(AssetBundleLoadingTest, AMissingBundleOrAssetIsLoggedAndGivesNoCopy)
{
    WriteBundle("install", "ui", {{"Panel/Row", Row}});
    EXPECT_FALSE(GameTools::AssetLoad<engine::SceneObject>("nothing", "Row"));
    EXPECT_FALSE(GameTools::AssetLoad<engine::SceneObject>("ui", "Missing"));
    auto errors = log.Errors();
    // Each of the two failing calls logs two errors, so index 0 opens the first call's pair and
    // index 2 the second's.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].rfind("the asset bundle cannot be opened nothing", 0), 0u) << errors[0];
    EXPECT_EQ(errors[2], "the bundle ui has no asset Missing");
}
