/*
 * Checks the size SvgSize::Read finds in the text of an <svg> tag against the surfaces ImageFile
 * really draws. A table of attributes is wrapped into tiny drawings, each read, compared with its
 * expected size and then rasterised. The last test does the same for the shipped drawings and also
 * asks for other sizes, where the size told before drawing must match the surface. Sizes from the
 * tag may be fractions, while surfaces have them rounded up.
 */
#include "engine/render/ImageFile.h"
#include "engine/render/SvgSize.h"

#include "support/CaseNames.h"
#include "support/TempFolder.h"

#include <BuildInfo.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct SvgSizeCase {
    std::string name;
    std::string attributes; // of the <svg> tag
    // Empty when the tag alone cannot tell the size and Read has to answer nothing.
    std::optional<SvgSize> size;
};

std::string Drawing(const std::string& attributes)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes +
           "><rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#08f\"/></svg>";
}

class SvgSizeRead : public ::testing::TestWithParam<SvgSizeCase> {};

// The tag's answer, and for a drawing that has one, the rasteriser's own
// size at scale 1 agrees with it (the size is its design size rounded up).
TEST_P(SvgSizeRead, AnswersWhatTheRasteriserDraws)
{
    const SvgSizeCase& c = GetParam();
    const std::string text = Drawing(c.attributes);
    std::optional<SvgSize> size = SvgSize::Read(text);
    // Stops here on a mismatch, so that past the return below both optionals hold a value and can
    // be dereferenced.
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (!size)
        return;
    EXPECT_FLOAT_EQ(size->width, c.size->width);
    EXPECT_FLOAT_EQ(size->height, c.size->height);
    auto drawn = ImageFile::LoadFromMemory(text.data(), text.size(), c.name);
    ASSERT_TRUE(drawn && drawn->Surface());
    // Rounded up, not to the nearest: 40.5 x 19.25 is drawn as 41 x 20.
    EXPECT_EQ(drawn->Surface()->w, int(std::ceil(size->width)));
    EXPECT_EQ(drawn->Surface()->h, int(std::ceil(size->height)));
}

// Units count at 96 pixels to the inch: 36pt is 36 / 72 * 96 = 48, and 10mm is about 37.8. A
// missing height is taken from the viewBox as it stands: width 50 with a 100 x 40 box gives 50 x
// 40, not a height scaled to 20.
INSTANTIATE_TEST_SUITE_P(
    Tags, SvgSizeRead,
    ::testing::Values(
        SvgSizeCase{"BareNumbers", R"(width="88" height="44" viewBox="0 0 88 44")", SvgSize{88, 44}},
        SvgSizeCase{"Pixels", R"(width="40px" height="20px")", SvgSize{40, 20}},
        SvgSizeCase{"Fractions", R"(width="40.5" height="19.25")", SvgSize{40.5f, 19.25f}},
        SvgSizeCase{"Inches", R"(width="0.5in" height="0.25in")", SvgSize{48, 24}},
        SvgSizeCase{"Points", R"(width="36pt" height="18pt")", SvgSize{48, 24}},
        SvgSizeCase{"Millimetres", R"(width="10mm" height="5mm")", SvgSize{10 / 25.4f * 96, 5 / 25.4f * 96}},
        SvgSizeCase{"ViewBoxOnly", R"(viewBox="0 0 64 32")", SvgSize{64, 32}},
        SvgSizeCase{"ViewBoxWithCommas", R"(viewBox="0,0,30,60")", SvgSize{30, 60}},
        SvgSizeCase{"HeightFromTheViewBox", R"(width="50" viewBox="0 0 100 40")", SvgSize{50, 40}},
        SvgSizeCase{"PercentTakesTheViewBox", R"(width="100%" height="100%" viewBox="0 0 70 35")", SvgSize{70, 35}},
        SvgSizeCase{"SingleQuotes", R"(width='24' height='12')", SvgSize{24, 12}},
        SvgSizeCase{"StrokeWidthIsNotTheWidth", R"(stroke-width="3" viewBox="0 0 12 18")", SvgSize{12, 18}},
        SvgSizeCase{"EmNeedsTheFont", R"(width="2em" height="1em" viewBox="0 0 20 10")", std::nullopt},
        SvgSizeCase{"NothingTold", R"(fill="#000")", std::nullopt}),
    CaseName{});

TEST(SvgSizeRead, NoTagAnswersNothing)
{
    EXPECT_FALSE(SvgSize::Read("<html width=\"10\" height=\"10\">"));
    // The right tag, but it never closes with '>'.
    EXPECT_FALSE(SvgSize::Read("<svg width=\"10\" height=\"10\""));
}

// Every drawing the app ships is sized from its tag without a throwaway draw,
// and drawn later at the size it was given before, whatever size is asked for.
TEST(SvgSizeRead, EveryShippedDrawingTellsTheSizeItIsDrawnAt)
{
    struct Request {
        int width, height;
    };
    // A zero leaves that side open, and two zeros ask for the design size. The last two fix both
    // sides whatever the drawing's proportions.
    const Request requests[] = {{0, 0}, {405, 0}, {0, 50}, {100, 100}, {7, 300}};
    int drawings = 0;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(WOODENFISH_ASSET_DIR) + "/resources")) {
        if (entry.path().extension() != ".svg")
            continue;
        ++drawings;
        const std::string file = entry.path().string();
        std::optional<SvgSize> size = SvgSize::Read(ReadFileBytes(file));
        ASSERT_TRUE(size) << file;
        for (const Request& request : requests) {
            auto drawn = ImageFile::LoadSvg(file, request.width, request.height);
            ASSERT_TRUE(drawn) << file;
            // Read before Surface() is called, so these are the sizes told ahead of asking for the
            // pixels.
            const int width = drawn->Width(), height = drawn->Height();
            ASSERT_TRUE(drawn->Surface()) << file;
            EXPECT_EQ(drawn->Surface()->w, width) << file << " at " << request.width << "x" << request.height;
            EXPECT_EQ(drawn->Surface()->h, height) << file << " at " << request.width << "x" << request.height;
            if (request.width == 0 && request.height == 0) {
                EXPECT_EQ(width, int(std::ceil(size->width))) << file;
                EXPECT_EQ(height, int(std::ceil(size->height))) << file;
            }
        }
    }
    // Without this the test would pass on a folder where no drawing was found.
    EXPECT_GT(drawings, 10);
}

} // namespace
