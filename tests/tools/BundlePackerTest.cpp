/*
 * Runs the bundle packer as a separate program on a small source tree and loads its result with
 * the engine's own AssetBundle, so packer and loader must agree on the format. A test lays out its
 * input under src with Put and then calls Pack. After that it reads either the bundles under out
 * or the messages kept in output.
 */
#include "engine/resources/AssetBundle.h"

#include "support/RunCommand.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class BundlePackerTest : public ::testing::Test {
protected:
    void Put(const std::string& relative, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(folder / relative).parent_path());
        WriteFileBytes(folder / relative, text);
    }

    int Pack()
    {
        CommandResult run = RunCommand(std::string(WOODENFISH_BUNDLE_PACKER) + " " + folder / "src" + " " + folder / "out");
        output = run.output;
        return run.exitCode;
    }

    TempFolder folder;
    std::string output;
};

} // namespace

TEST_F(BundlePackerTest, FoldersBecomeBundlesAndTheListTheirManifest)
{
    Put("src/bundles.json", R"({"bundles": [{"name": "ui", "dependencies": ["common"]}, {"name": "common"}]})");
    Put("src/ui/Panel/Row.json", R"({"name": "Row"})");
    Put("src/ui/readme.txt", "words");
    Put("src/common/Shared.json", "{}");
    ASSERT_EQ(Pack(), 0) << output;

    std::string error;
    auto ui = engine::AssetBundle::LoadFromFile(folder / "out/ui", error);
    ASSERT_TRUE(ui) << error;
    EXPECT_EQ(ui->Name(), "ui");
    // An asset's name is its path inside the bundle's folder without the extension; the extension
    // survives as its type.
    EXPECT_EQ(ui->GetAllAssetNames(), (std::vector<std::string>{"Panel/Row", "readme"}));
    EXPECT_EQ(ui->Find("readme")->type, "txt");
    // The template is found by its last name part alone, although it is listed as Panel/Row.
    ASSERT_TRUE(ui->LoadTemplate("Row", error)) << error;

    // The manifest is itself a bundle, called Android, which is why a listed bundle may not take
    // that name in the test below.
    auto manifestBundle = engine::AssetBundle::LoadFromFile(folder / "out/Android", error);
    ASSERT_TRUE(manifestBundle) << error;
    auto manifest = manifestBundle->LoadManifest(error);
    ASSERT_TRUE(manifest) << error;
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"ui", "common"}));
    EXPECT_EQ(manifest->GetAllDependencies("ui"), std::vector<std::string>{"common"});
}

TEST_F(BundlePackerTest, ListsTheLoaderCannotUseAreRefused)
{
    struct Case {
        const char* list;
        const char* says;
    };
    const Case cases[] = {
        {R"({"bundles": [{"name": "a", "dependencies": ["b"]}, {"name": "b", "dependencies": ["a"]}]})", "cycle"},
        {R"({"bundles": [{"name": "a", "dependencies": ["missing"]}]})", "not listed"},
        {R"({"bundles": [{"name": "../a"}]})", "cannot be a file"},
        {R"({"bundles": [{"name": "Android"}]})", "cannot be a file"},
        {R"([1, 2])", "not a bundle list"},
    };
    for (const auto& c : cases) {
        Put("src/bundles.json", c.list);
        // A packer that could not be run also gives a non-zero code, so the message check shows
        // that the list was refused for the expected reason.
        EXPECT_NE(Pack(), 0) << c.list;
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
    }
}
