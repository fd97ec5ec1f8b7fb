// The window's size and place between runs: kept in the key-value store, and
// fitted onto the displays there are when the app opens again.
#include "engine/app/WindowPlacement.h"

#include "engine/platform/Paths.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DisplayArea;
using engine::KeyValueStore;
using engine::WindowGeometry;
using engine::WindowPlacement;
using engine::WindowPosition;

// Puts size and place into one string, so that a failed comparison shows them together; a geometry
// without a position reads as centred.
std::string Describe(const WindowGeometry& g)
{
    std::string text = std::to_string(g.width) + "x" + std::to_string(g.height);
    return text + (g.position ? " at " + std::to_string(g.position->x) + "," + std::to_string(g.position->y) : " centred");
}

class WindowPlacementStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Paths::SetPersistentDataPath(folder.Path());
    }
    void TearDown() override
    {
        // The store is reached through static calls and would stay open past the fixture. TearDown
        // runs before the members are destroyed, so the store is closed while folder still exists.
        KeyValueStore::Close();
    }

    TempFolder folder;
};

TEST_F(WindowPlacementStore, NothingKeptAnswersNone) { EXPECT_FALSE(WindowPlacement::Load()); }

TEST_F(WindowPlacementStore, KeepsSizeAndPlaceAcrossAReopenedStore)
{
    ASSERT_TRUE(WindowPlacement::Save({480, 960, WindowPosition{-20, 35}}));
    // Without this the load could be answered from the store still open, and nothing would show
    // that the values reach the folder.
    KeyValueStore::Close();
    auto kept = WindowPlacement::Load();
    ASSERT_TRUE(kept);
    EXPECT_EQ(Describe(*kept), "480x960 at -20,35");
}

TEST_F(WindowPlacementStore, ACentredWindowForgetsAnOlderPlace)
{
    ASSERT_TRUE(WindowPlacement::Save({480, 960, WindowPosition{100, 100}}));
    // Saving without a position has to clear the one saved before; otherwise 500x900 would come
    // back at 100,100.
    ASSERT_TRUE(WindowPlacement::Save({500, 900, std::nullopt}));
    auto kept = WindowPlacement::Load();
    ASSERT_TRUE(kept);
    EXPECT_EQ(Describe(*kept), "500x900 centred");
}

struct StoredCase {
    const char* name;
    std::vector<std::pair<const char*, std::int64_t>> values;
};

class WindowPlacementUnusable : public WindowPlacementStore, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(WindowPlacementUnusable, IsNotUsed)
{
    // Goes past Save and writes straight under the keys, so that Load alone has to judge the
    // values.
    for (auto [key, value] : GetParam().values)
        ASSERT_TRUE(KeyValueStore::SetInt(key, value));
    EXPECT_FALSE(WindowPlacement::Load());
}

// Each row leaves one of the two numbers usable and spoils or omits the other, so Load has to
// refuse the pair as a whole.
INSTANTIATE_TEST_SUITE_P(
    Values, WindowPlacementUnusable,
    ::testing::Values(StoredCase{"HeightMissing", {{"window.width", 480}}},
                      StoredCase{"TooNarrow", {{"window.width", 10}, {"window.height", 900}}},
                      StoredCase{"TooTall", {{"window.width", 480}, {"window.height", 100000}}},
                      StoredCase{"Negative", {{"window.width", -480}, {"window.height", 900}}}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

struct FitCase {
    const char* name;
    WindowGeometry kept;
    std::vector<DisplayArea> displays;
    const char* fitted;
};

class WindowPlacementFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowPlacementFit, OnTheDisplays)
{
    EXPECT_EQ(Describe(WindowPlacement::FitOnDisplays(GetParam().kept, GetParam().displays)), GetParam().fitted);
}

// Side by side: the first covers x 0 to 1920, the second 1920 to 3200 and is 1024 high. A window
// at x 3400 is therefore on neither.
const std::vector<DisplayArea> TwoDisplays{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

// A place is given up when too little of the window would show: at 1900,1060 on a 1920x1080
// display just 20 by 20 pixels are left. Otherwise it's corrected no more than needed: y -300
// becomes 0 with x kept, and a height of 1400 becomes 1024, that of the display it's on. Without a
// position the first display sets the limit, so 2400 becomes 1920.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacementFit,
    ::testing::Values(
        FitCase{"OnTheFirstStays", {405, 877, WindowPosition{100, 50}}, TwoDisplays, "405x877 at 100,50"},
        FitCase{"OnTheSecondStays", {405, 877, WindowPosition{2200, 40}}, TwoDisplays, "405x877 at 2200,40"},
        FitCase{"OnAnUnpluggedDisplayIsCentred", {405, 877, WindowPosition{3400, 40}}, TwoDisplays, "405x877 centred"},
        FitCase{"BarelyShownIsCentred", {405, 877, WindowPosition{1900, 1060}}, {{0, 0, 1920, 1080}}, "405x877 centred"},
        FitCase{"AboveTheTopComesDown", {405, 877, WindowPosition{100, -300}}, TwoDisplays, "405x877 at 100,0"},
        FitCase{"TallerThanItsDisplayShrinks", {405, 1400, WindowPosition{2000, 0}}, TwoDisplays, "405x1024 at 2000,0"},
        FitCase{"CentredShrinksToTheFirst", {2400, 877, std::nullopt}, TwoDisplays, "1920x877 centred"},
        FitCase{"NoDisplaysLeavesItAsItIs", {405, 877, WindowPosition{-5000, 0}}, {}, "405x877 at -5000,0"}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

using engine::FrameBorders;

const FrameBorders TitleBar{1, 20, 1, 5};   // left, top, right, bottom: openbox's

struct FirstCase {
    const char* name;
    std::vector<DisplayArea> displays;
    FrameBorders frame;
    const char* window;
};

class WindowPlacementFirst : public ::testing::TestWithParam<FirstCase> {};

TEST_P(WindowPlacementFirst, FitsTheUsableAreaInTheDesignsShape)
{
    const FirstCase& c = GetParam();
    EXPECT_EQ(Describe(WindowPlacement::FirstWindow(405, 877, c.displays, c.frame)), c.window);
}

// The place is the frame's outer corner: with TitleBar, (1920 - 407) / 2 gives 756 and (1080 -
// 902) / 2 gives 89. On the 768 high screen the frame takes 25, leaving 743, and the width follows
// the design: 743 * 405 / 877 = 343. Fractions are dropped. The first display is the first in the
// list, even when another one starts at 0,0.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacementFirst,
    ::testing::Values(FirstCase{"ALargeScreenTakesTheDesignSizeCentred", {{0, 0, 1920, 1080}}, {}, "405x877 at 757,101"},
                      FirstCase{"ItsFrameIsCentredWithIt", {{0, 0, 1920, 1080}}, TitleBar, "405x877 at 756,89"},
                      FirstCase{"AShortScreenShrinksItWithItsFrame", {{0, 0, 1366, 768}}, TitleBar, "343x743 at 510,0"},
                      FirstCase{"APanelAboveLeavesLessRoom", {{0, 30, 1366, 738}}, {}, "340x738 at 513,30"},
                      FirstCase{"TheFirstDisplayHoldsIt", {{1920, 0, 1280, 1024}, {0, 0, 1920, 1080}}, {}, "405x877 at 2357,73"},
                      FirstCase{"NoDisplaysLeavesItCentred", {}, TitleBar, "405x877 centred"}),
    [](const ::testing::TestParamInfo<FirstCase>& info) { return std::string(info.param.name); });

// Just the height gives way, 768 - 20 - 5 = 743, while the width stays 405; FirstWindow, by
// contrast, narrows the window as well to keep its shape.
TEST(WindowPlacementFrame, AKeptWindowShrinksSoItsFrameFitsToo)
{
    const std::vector<DisplayArea> displays{{0, 0, 1366, 768}};
    WindowGeometry fitted = WindowPlacement::FitOnDisplays({405, 877, WindowPosition{100, 0}}, displays, TitleBar);
    EXPECT_EQ(Describe(fitted), "405x743 at 100,0");
}

} // namespace
