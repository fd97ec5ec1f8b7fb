// The icon theme's pictures are the icon at their sizes: a rounded lacquer
// square with warm gold in the middle.
#include "engine/render/ImageFile.h"
#include "support/RenderTestPixels.h"

#include <BuildInfo.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class IconPicture : public ::testing::TestWithParam<int> {};

TEST_P(IconPicture, IsTheIconAtItsSize)
{
    int size = GetParam();
    std::string side = std::to_string(size);
    auto png = engine::ImageFile::Load(std::string(WOODENFISH_BUILD_DIR) + "/packaging/icons/" + side + "x" + side +
                                       "/" WOODENFISH_APP_ID ".png");
    // Has to stop the case here, since the lines below dereference png.
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Width(), size);
    EXPECT_EQ(png->Height(), size);
    EXPECT_EQ(PixelAt(*png, 0, 0).a, 0) << "the corner is outside the rounded square";
    // A point on the vertical centre line, 12% down from the top and so above the gold.
    // Multiplying before the integer division matters: 48 gives row 5, 128 gives 15 and 256 gives
    // 30, while 12 / 100 alone would be 0.
    Rgba lacquer = PixelAt(*png, size / 2, size * 12 / 100);
    EXPECT_EQ(lacquer.a, 255);
    EXPECT_LT(lacquer.r, 110) << lacquer;
    Rgba gold = PixelAt(*png, size / 2, size / 2);
    EXPECT_GT(gold.r, 150) << gold;
    EXPECT_GT(gold.r, gold.g) << gold;
    EXPECT_GT(gold.g, gold.b + 40) << "warm gold: " << gold;
}

// Cases are named Px48, Px128 and Px256 instead of by their index.
INSTANTIATE_TEST_SUITE_P(Sizes, IconPicture, ::testing::Values(48, 128, 256),
                         [](const ::testing::TestParamInfo<int>& info) { return "Px" + std::to_string(info.param); });

} // namespace
