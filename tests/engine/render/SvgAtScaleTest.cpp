#include "engine/render/ImageFile.h"

#include "support/CaseNames.h"
#include "support/RenderTestPixels.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Curves and a gradient, so that a drawing at another scale cannot pass for the same pixels.
const std::string Body = R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">
<stop offset="0" stop-color="#f80"/><stop offset="1" stop-color="#08f" stop-opacity="0.4"/></linearGradient></defs>
<circle cx="20" cy="12" r="11.3" fill="url(#g)"/><path d="M2 22 C 10 2, 30 2, 38 22" stroke="#333" stroke-width="1.7" fill="none"/></svg>)svg";

struct Drawing {
    std::string name;
    // Only the opening tag. Body follows it and brings the closing one, so the two must be joined
    // to make a document.
    std::string tag;
};

const std::vector<Drawing> Drawings = {
    {"Sized", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40.3" height="24.2" viewBox="0 0 40.3 24.2">)"},
    {"ViewBoxOnly", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 24">)"},
    {"Millimetres", R"(<svg xmlns="http://www.w3.org/2000/svg" width="11mm" height="6mm" viewBox="0 0 40 24">)"},
    // A size in em is not read from the tag: the drawing is drawn once to learn it.
    {"WidthInEm", R"(<svg xmlns="http://www.w3.org/2000/svg" width="3em" height="2em" viewBox="0 0 40 24">)"},
};

struct ScaleCase {
    std::string name;
    Drawing drawing;
    float scale;
};

// Crosses 4 drawings with 5 scales into 20 cases. Drawing and scale both go into the name, since
// gtest needs the names within a suite to be unique.
std::vector<ScaleCase> Cases()
{
    std::vector<ScaleCase> cases;
    for (const Drawing& drawing : Drawings)
        for (float scale : {405.0f / 720.0f, 0.5f, 1.0f, 1.5f, 2.75f})
            cases.push_back({drawing.name + "At" + NumberName(scale), drawing, scale});
    return cases;
}

class SvgAtScale : public ::testing::TestWithParam<ScaleCase> {
protected:
    TempFolder folder_;
};

// Drawn once, the picture is the one drawing at the design size to learn the
// width and then at the scaled width used to give.
TEST_P(SvgAtScale, IsThePictureOfDrawingTwice)
{
    const ScaleCase& c = GetParam();
    const std::string path = folder_ / "drawing.svg";
    WriteFileBytes(path, c.drawing.tag + Body);

    auto design = ImageFile::LoadSvg(path, 0, 0);
    ASSERT_TRUE(design);
    // The scaled width is rounded to the nearest pixel and kept at 1 or more, and the height of 0
    // lets it follow. A design width of 40 at 405 / 720 = 0.5625 gives 22.5, which lround turns
    // into 23.
    auto twice = c.scale == 1.0f
                     ? design
                     : ImageFile::LoadSvg(path, std::max(1, int(std::lround(float(design->Width()) * c.scale))), 0);
    ASSERT_TRUE(twice);

    ScaledSvg once = ImageFile::LoadSvgAtScale(path, c.scale);
    ASSERT_TRUE(once.texture);
    // The design width is reported unscaled, whatever the scale asked for.
    EXPECT_EQ(once.designWidth, design->Width());
    EXPECT_EQ(once.texture->Width(), twice->Width());
    EXPECT_EQ(once.texture->Height(), twice->Height());
    EXPECT_TRUE(SamePixels(*once.texture, *twice));
}

INSTANTIATE_TEST_SUITE_P(Drawings, SvgAtScale, ::testing::ValuesIn(Cases()), CaseName{});

TEST(SvgAtScaleFailure, AMissingOrBrokenFileAnswersNothing)
{
    TempFolder folder;
    EXPECT_FALSE(ImageFile::LoadSvgAtScale(folder / "missing.svg", 0.5f).texture);
    const std::string broken = folder / "broken.svg";
    WriteFileBytes(broken, "<svg this is not");
    EXPECT_FALSE(ImageFile::LoadSvgAtScale(broken, 0.5f).texture);
}

} // namespace
