// The sprites and pictures that the shipped tables name are in the built-in
// resources and draw something: a renamed file or a table typo would otherwise
// show up only as an empty fish or a black screen.
#include "app/config/CsvText.h"

#include "support/AppFixture.h"
#include "support/RenderTestPixels.h"

#include "app/resources/AtlasManager.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"

#include <BuildInfo.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Row = std::map<std::string, std::string>;

// Turns one table into a map per data row, keyed by the header's names, so the tests find a column
// by name wherever it stands. A file that cannot be opened leaves the text empty and gives no
// rows, not an error; the callers check the row count for that reason.
std::vector<Row> ReadTable(const std::string& sheet)
{
    std::ifstream in(std::string(WOODENFISH_ASSET_DIR) + "/tables/" + sheet + ".csv");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Row> rows;
    std::vector<std::string> header;
    for (const auto& line : CsvText::SplitLines(text.str())) {
        if (CsvText::IsBlank(line))
            continue;
        auto columns = CsvText::SplitColumns(line);
        // The first line that is not blank is taken as the header and yields no row of its own.
        if (header.empty()) {
            for (auto& column : columns)
                header.push_back(CsvText::Trim(column));
            continue;
        }
        Row row;
        // Runs to the shorter of the two: cells beyond the header are dropped, and a short line
        // leaves its last columns out of the map, where the tests' at() then throws.
        for (size_t i = 0; i < header.size() && i < columns.size(); ++i)
            row[header[i]] = CsvText::Trim(columns[i]);
        rows.push_back(row);
    }
    return rows;
}

// Share of the sprite's pixels that are mostly opaque.
double OpaqueShare(const engine::Sprite& sprite)
{
    const engine::Texture& texture = *sprite.texture;
    long opaque = 0, all = 0;
    // Every fourth pixel both ways is enough for a share: a 720 × 1560 picture gives 180 × 390 =
    // 70200 samples.
    for (int row = 0; row < texture.Height(); row += 4)
        for (int x = 0; x < texture.Width(); x += 4, ++all)
            opaque += PixelAt(texture, x, row).a > 200;
    // A texture without pixels counts as 0, which fails the lower bounds below, and nothing is
    // divided by zero.
    return all ? double(opaque) / double(all) : 0;
}

class ShippedArt : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        engine::Paths::SetResourcesPath(std::string(WOODENFISH_ASSET_DIR) + "/resources");
    }
    void TearDown() override
    {
        AppFixture::TearDown();
    }
};

} // namespace

TEST_F(ShippedArt, EveryFishLookHasItsFishAndMalletInTheFishAtlas)
{
    auto looks = ReadTable("fish");
    // Without a least number of rows, an unread table would pass with its loop never entered.
    ASSERT_GE(looks.size(), 4u);
    for (const auto& look : looks) {
        auto fish = AtlasManager::Instance().LoadSprite("Fish", look.at("icon"));
        auto mallet = AtlasManager::Instance().LoadSprite("Fish", look.at("lineIcon"));
        // These must be ASSERT: the lines below dereference both sprites, so the test has to end
        // at a missing one.
        ASSERT_TRUE(fish) << look.at("icon");
        ASSERT_TRUE(mallet) << look.at("lineIcon");
        // The fish fills much of its sprite; the mallet is a thin diagonal.
        EXPECT_GT(OpaqueShare(*fish), 0.45) << look.at("icon");
        EXPECT_GT(OpaqueShare(*mallet), 0.08) << look.at("lineIcon");
        // The upper bound keeps out a filled picture in the mallet's place: a share of 0.3 passes,
        // 0.5 does not.
        EXPECT_LT(OpaqueShare(*mallet), 0.5) << look.at("lineIcon");
    }
}

TEST_F(ShippedArt, EveryBackgroundCoversTheDesignCanvas)
{
    auto scenes = ReadTable("scene");
    ASSERT_GE(scenes.size(), 5u);
    for (const auto& scene : scenes) {
        auto texture = engine::Resources::LoadTexture(scene.at("path"));
        ASSERT_TRUE(texture) << scene.at("path");
        EXPECT_EQ(texture->Width(), 720) << scene.at("path");
        EXPECT_EQ(texture->Height(), 1560) << scene.at("path");
        // The four corners and the centre, where 719 and 1559 are the last column and row. The
        // first pair is spelled out because the list's type is deduced from it; the plain braces
        // convert to it.
        for (auto [x, row] : {std::pair{0, 0}, {719, 0}, {360, 780}, {0, 1559}, {719, 1559}})
            EXPECT_EQ(PixelAt(*texture, x, row).a, 255) << scene.at("path") << " at " << x << "," << row;
    }
}

TEST_F(ShippedArt, EveryPrayerObjectHasItsPictureAndTitle)
{
    auto prays = ReadTable("pray");
    ASSERT_FALSE(prays.empty());
    for (const auto& pray : prays) {
        // The picture is loaded by its own path, the title by its name in the "Pray" atlas, so the
        // two table columns hold different kinds of names.
        auto picture = engine::Resources::LoadSprite(pray.at("prayIcon"));
        auto title = AtlasManager::Instance().LoadSprite("Pray", pray.at("titleIcon"));
        ASSERT_TRUE(picture) << pray.at("prayIcon");
        ASSERT_TRUE(title) << pray.at("titleIcon");
        EXPECT_GT(OpaqueShare(*picture), 0.2) << pray.at("prayIcon");
        EXPECT_GT(OpaqueShare(*title), 0.5) << pray.at("titleIcon");
    }
}
