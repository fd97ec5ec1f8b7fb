// Every size and weight is drawn from one open face, resized before each use:
// a text is the same picture whichever sizes and weights were drawn before it.
#include "engine/render/FontLibrary.h"

#include "support/CaseNames.h"
#include "support/RenderTestPixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct SizeCase {
    std::string name;
    int pixelSize;
    bool bold;
};

class FontSizes : public ::testing::TestWithParam<SizeCase> {
protected:
    void TearDown() override { FontLibrary::Shutdown(); }
};

TEST_P(FontSizes, ATextIsTheSamePictureAfterOtherSizesAndWeights)
{
    const SizeCase& c = GetParam();
    TextStyle style;
    style.pixelSize = c.pixelSize;
    style.bold = c.bold;
    const std::string text = "今日功德 +1";

    FontLibrary::Shutdown(); // the face opens at this size
    auto first = FontLibrary::Rasterize(text, style);
    ASSERT_TRUE(first);
    EXPECT_GE(first->Height(), c.pixelSize);
    EXPECT_LE(first->Height(), c.pixelSize * 2);
    for (int other : {12, 48, c.pixelSize + 1}) {
        for (bool bold : {false, true}) {
            TextStyle between = style;
            between.pixelSize = other;
            between.bold = bold;
            auto picture = FontLibrary::Rasterize(text, between);
            ASSERT_TRUE(picture);
            EXPECT_GE(picture->Height(), other) << other;
            EXPECT_LE(picture->Height(), other * 2) << other;
        }
    }
    auto again = FontLibrary::Rasterize(text, style);
    ASSERT_TRUE(again);
    EXPECT_TRUE(SamePixels(*first, *again));
}

INSTANTIATE_TEST_SUITE_P(Styles, FontSizes,
                         ::testing::Values(SizeCase{"Small", 14, false}, SizeCase{"Counter", 36, false},
                                           SizeCase{"CounterBold", 36, true}, SizeCase{"Title", 72, true}),
                         CaseName{});

// Bold is drawn heavier than regular at the same size, after either was drawn.
TEST(FontWeights, BoldAndRegularStayApartOnOneFace)
{
    TextStyle regular, bold;
    regular.pixelSize = bold.pixelSize = 32;
    bold.bold = true;
    auto plain = FontLibrary::Rasterize("功德", regular);
    auto heavy = FontLibrary::Rasterize("功德", bold);
    auto plainAgain = FontLibrary::Rasterize("功德", regular);
    ASSERT_TRUE(plain && heavy && plainAgain);
    EXPECT_FALSE(SamePixels(*plain, *heavy));
    EXPECT_TRUE(SamePixels(*plain, *plainAgain));
    FontLibrary::Shutdown();
}

} // namespace
