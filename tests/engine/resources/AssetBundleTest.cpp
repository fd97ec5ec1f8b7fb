/*
 * Packs a small two-asset bundle in memory and checks that it reads back intact, that damaged
 * bytes are refused with a reason, and that a manifest resolves dependencies between bundles. The
 * bundle tests start from the same packed bytes, so they touch no disk. The manifest test runs
 * from JSON text through the dependency walk and back out to JSON.
 */
#include "engine/resources/AssetBundle.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Packed()
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(engine::AssetBundle::Pack("ui", {{"Panel/Row", "json", {'{', '}'}}, {"icon", "png", {1, 2, 3}}}, bytes, error));
    return bytes;
}

} // namespace

TEST(AssetBundleTest, APackedBundleOpensWithEveryAssetByPathOrLastSegment)
{
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromMemory(Packed(), error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->Name(), "ui");
    EXPECT_EQ(bundle->Find("Panel/Row"), bundle->Find("Row"));
    EXPECT_EQ(bundle->Find("icon")->bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    // A lookup takes the full path or its last segment; "Panel" is the leading segment of
    // "Panel/Row", so it finds nothing.
    EXPECT_FALSE(bundle->Contains("Panel"));
    EXPECT_FALSE(bundle->LoadTemplate("icon", error)) << "not a JSON tree";
    bundle->Unload();
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_FALSE(bundle->Contains("icon"));
}

TEST(AssetBundleTest, EveryCutShortOrDamagedFileIsRefusedWithAReason)
{
    const auto whole = Packed();
    // Tries each proper prefix, from zero bytes to one byte short. The error string is new in each
    // round, so a reason left from an earlier cut cannot satisfy the check.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        std::string error;
        EXPECT_FALSE(engine::AssetBundle::LoadFromMemory({whole.begin(), whole.begin() + std::ptrdiff_t(size)}, error)) << size;
        EXPECT_FALSE(error.empty()) << size;
    }
    auto huge = whole;
    const std::size_t countAt = 8 + 2 + 2 + 2; // magic, version, name "ui"
    // Offset 14 is where the asset count starts; 0x7F there makes it claim more than the two
    // assets packed.
    huge[countAt] = 0x7F;
    std::string error;
    EXPECT_FALSE(engine::AssetBundle::LoadFromMemory(huge, error));
    EXPECT_EQ(error, "the asset bundle lists more assets than it holds");
    auto version = whole;
    // The version fills bytes 8 and 9, right after the eight magic bytes.
    version[9] = 2;
    EXPECT_FALSE(engine::AssetBundle::LoadFromMemory(version, error));
    EXPECT_EQ(error, "an asset bundle of an unknown version");
}

TEST(AssetBundleManifestTest, AllDependenciesAreEachListedOnceAndACycleEndsTheWalk)
{
    std::string error;
    auto manifest = engine::AssetBundleManifest::FromJson(
        R"({"bundles": [{"name": "a", "dependencies": ["b", "c"]}, {"name": "b", "dependencies": ["c", "a"]},
                        {"name": "c", "dependencies": ["d"]}, {"name": "d"}]})",
        error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->GetAllDependencies("a"), (std::vector<std::string>{"b", "c", "d"}));
    // The walk goes depth first: from "b" it takes "c", then "d" below it, and only then "a". "a"
    // leads back to "b" and "c", but the start is left out of its own list and "c" is already in
    // it.
    EXPECT_EQ(manifest->GetAllDependencies("b"), (std::vector<std::string>{"c", "d", "a"}));
    EXPECT_TRUE(manifest->GetAllDependencies("none").empty());
    auto again = engine::AssetBundleManifest::FromJson(manifest->ToJson(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->GetAllAssetBundles(), (std::vector<std::string>{"a", "b", "c", "d"}));
    for (const char* bad : {"[]", R"({"bundles": [{"dependencies": []}]})", R"({"bundles": [{"name": "a", "dependencies": [1]}]})"})
        EXPECT_FALSE(engine::AssetBundleManifest::FromJson(bad, error)) << bad;
}
