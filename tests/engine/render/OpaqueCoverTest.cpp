// What an opaque picture hides: which pixels a command surely paints over
// whole, and where a picture has no transparent pixel; and that a frame drawn
// from the last cover on shows what a frame drawn from the bottom shows.
#include "engine/render/OpaqueCover.h"
#include "engine/render/Renderer.h"

#include "support/CaseNames.h"
#include "support/RenderTestPixels.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kFrameHeight = 100;

DrawCommand QuadCommand(std::shared_ptr<Texture> texture, float x0, float y0, float x1, float y1, Color color)
{
    DrawList list;
    Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    list.AddQuad(texture, corners, {0, 0}, {1, 1}, color);
    return list.Commands().front();
}

struct CoverCase {
    std::string name;
    bool textured;
    OpaqueParts parts;      // the texture's opaque parts (uv, y down)
    float alpha;
    std::optional<RectArea> clip;
    PixelRect area;         // frame pixels, y down
    bool covered;
};

// The quad: x 10..90, screen y 10..90 (frame rows 10..90), unless a case clips it.
class CoversWholeTest : public ::testing::TestWithParam<CoverCase> {};

} // namespace

TEST_P(CoversWholeTest, SaysWhetherTheAreaIsSurelyPaintedOver)
{
    const CoverCase& c = GetParam();
    DrawCommand command = QuadCommand(c.textured ? Texture::Create(8, 8, "picture") : nullptr, 10, 10, 90, 90,
                                      {1, 1, 1, c.alpha});
    command.clip = c.clip;
    EXPECT_EQ(CoversWhole(command, kFrameHeight, c.parts, c.area), c.covered);
}

INSTANTIATE_TEST_SUITE_P(
    Covers, CoversWholeTest,
    ::testing::Values(
        CoverCase{"PlainColourInside", false, {}, 1, std::nullopt, {20, 20, 40, 40}, true},
        CoverCase{"PlainColourToItsEdges", false, {}, 1, std::nullopt, {10, 10, 80, 80}, true},
        CoverCase{"PlainColourPastItsEdge", false, {}, 1, std::nullopt, {5, 20, 40, 40}, false},
        CoverCase{"TranslucentColour", false, {}, 0.99f, std::nullopt, {20, 20, 40, 40}, false},
        CoverCase{"PictureWithoutOpaqueParts", true, {}, 1, std::nullopt, {20, 20, 40, 40}, false},
        CoverCase{"WhollyOpaquePicture", true, {{0, 0, 1, 1}}, 1, std::nullopt, {20, 20, 40, 40}, true},
        // The top half of the picture lands on rows 10..50.
        CoverCase{"InsideTheOpaqueHalf", true, {{0, 0, 1, 0.5f}}, 1, std::nullopt, {20, 12, 40, 30}, true},
        CoverCase{"ReachingIntoTheTransparentHalf", true, {{0, 0, 1, 0.5f}}, 1, std::nullopt, {20, 40, 40, 20}, false},
        // A clip of screen y 50..90 keeps rows 10..50.
        CoverCase{"InsideItsClip", false, {}, 1, RectArea{0, 50, 100, 40}, {20, 20, 40, 20}, true},
        CoverCase{"PastItsClip", false, {}, 1, RectArea{0, 50, 100, 40}, {20, 40, 40, 20}, false}),
    CaseName{});

TEST(OpaqueParts, AreTheOpaqueRowsATexelInFromTransparentOnes)
{
    auto picture = Texture::Create(10, 12, "seamed");
    FillTexture(*picture, {200, 100, 50, 255});
    SDL_Surface* pixels = picture->Surface();
    auto setAlpha = [&](int x, int row, int alpha) {
        static_cast<Uint8*>(pixels->pixels)[row * pixels->pitch + x * 4 + 3] = Uint8(alpha);
    };
    for (int x = 0; x < 10; ++x)
        setAlpha(x, 6, 128);   // a seam across the picture
    OpaqueParts parts = OpaquePartsOf(pixels);
    ASSERT_EQ(parts.size(), 2u);
    // Rows 0..5 less the one beside the seam; rows 7..11 less the one beside it. Whole width.
    EXPECT_FLOAT_EQ(parts[0].yMin * 12, 0);
    EXPECT_FLOAT_EQ(parts[0].YMax() * 12, 5);
    EXPECT_FLOAT_EQ(parts[1].yMin * 12, 8);
    EXPECT_FLOAT_EQ(parts[1].YMax() * 12, 12);
    EXPECT_FLOAT_EQ(parts[0].xMin, 0);
    EXPECT_FLOAT_EQ(parts[0].XMax(), 1);

    for (int row = 0; row < 12; ++row)
        setAlpha(9, row, 200);   // and a last column only partly covered
    parts = OpaquePartsOf(pixels);
    ASSERT_FALSE(parts.empty());
    EXPECT_FLOAT_EQ(parts[0].xMin, 0);
    EXPECT_FLOAT_EQ(parts[0].XMax() * 10, 8) << "the partly covered column and the one beside it are left out";
}

TEST(OpaqueCoverRedraw, ShowsWhatADrawFromTheBottomShowsAndSkipsTheHidden)
{
    Renderer renderer;
    ASSERT_TRUE(renderer.CreateHeadless(64, 48));
    auto hidden = Texture::Create(16, 16, "hidden");
    FillTexture(*hidden, {0, 255, 0, 255});
    auto backdrop = Texture::Create(64, 48, "backdrop");
    FillTexture(*backdrop, {90, 60, 30, 255});
    auto draw = [&](bool withHidden) {
        DrawList list;
        if (withHidden)
            list.AddQuad(hidden, std::array<Vector2, 4>{Vector2{4, 4}, {4, 20}, {20, 20}, {20, 4}}.data(), {0, 0}, {1, 1},
                         {1, 1, 1, 1});
        list.AddQuad(backdrop, std::array<Vector2, 4>{Vector2{0, 0}, {0, 48}, {64, 48}, {64, 0}}.data(), {0, 0}, {1, 1},
                     {1, 1, 1, 1});
        Vector2 mark[4] = {{30, 10}, {30, 30}, {50, 30}, {50, 10}};
        list.AddQuad(nullptr, mark, {0, 0}, {1, 1}, {1, 0, 0, 0.5f});
        renderer.Invalidate();
        renderer.DrawFrame(list, {0, 0, 1, 1});
        return renderer.ReadPixels();
    };
    auto first = draw(true);   // the backdrop is uploaded and found opaque here
    auto plain = draw(false);
    const std::size_t uploads = renderer.UploadCount();
    auto covered = draw(true);
    ASSERT_TRUE(plain && covered && first);
    PixelDifference difference = DifferingPixels(*plain, *covered);
    EXPECT_EQ(difference.count, 0) << "first at (" << difference.x << "," << difference.row << ")";
    EXPECT_EQ(DifferingPixels(*first, *covered).count, 0);
    EXPECT_EQ(renderer.UploadCount(), uploads);
    EXPECT_TRUE(PixelAt(*covered, 40, 48 - 20).Near({173, 30, 15, 255}, 3)) << PixelAt(*covered, 40, 28);
}
