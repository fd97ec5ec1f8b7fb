/*
 * Checks how a clip limits what a DrawList records and what a Renderer draws, and how drawing onto
 * a texture differs from drawing to it. The DrawListClip tests need no renderer: they look at the
 * recorded commands, their clips and the count of culled quads. The RendererClip tests draw lists
 * with a small headless renderer and read the pixels back. Lists use a y that goes up while pixel
 * rows go down, so Row converts between them wherever the height matters.
 */
#include "engine/render/Renderer.h"
#include "support/RenderTestPixels.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int Width = 64, Height = 48;
const Rgba Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// The corners run from bottom left to top left, top right and bottom right. With no texture the
// quad is a plain fill of the given colour.
void AddRect(DrawList& list, float x0, float y0, float x1, float y1, Color color)
{
    Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    list.AddQuad(nullptr, corners, {0, 0}, {1, 1}, color);
}

// Screen y (up) as a texture row (down).
int Row(int screenY, int height = Height) { return height - 1 - screenY; }

} // namespace

TEST(DrawListClip, PushedClipsIntersectAndPopBack)
{
    DrawList list;
    list.PushClip({0, 0, 40, 40});
    // This clip spans x 20 to 60 and y 10 to 20. Cut by the outer 0 to 40 it leaves x 20 to 40 and
    // y 10 to 20, which is {20, 10, 20, 10} as corner and size.
    list.PushClip({20, 10, 40, 10});
    ASSERT_TRUE(list.Clip());
    EXPECT_EQ(*list.Clip(), (RectArea{20, 10, 20, 10}));
    AddRect(list, 0, 0, 64, 48, {1, 0, 0, 1});
    // Popping brings back the outer clip as it was before the second push, so the next quad is
    // recorded under {0, 0, 40, 40}.
    list.PopClip();
    AddRect(list, 0, 0, 64, 48, {1, 0, 0, 1});
    list.PopClip();
    EXPECT_FALSE(list.Clip());
    ASSERT_EQ(list.Commands().size(), 2u) << "one texture under two clips is two commands";
    EXPECT_EQ(*list.Commands()[0].clip, (RectArea{20, 10, 20, 10}));
    EXPECT_EQ(*list.Commands()[1].clip, (RectArea{0, 0, 40, 40}));
}

TEST(DrawListClip, GeometryWhollyOutsideTheClipIsLeftOut)
{
    DrawList list;
    list.SetClip(RectArea{0, 0, 10, 10});
    AddRect(list, 20, 20, 30, 30, {1, 1, 1, 1});   // outside
    AddRect(list, 5, 5, 30, 30, {1, 1, 1, 1});     // partly inside
    ASSERT_EQ(list.Commands().size(), 1u);
    // A quad that is partly inside keeps its four vertices: the list does not cut it, and the clip
    // stored with the command does that at drawing.
    EXPECT_EQ(list.Commands()[0].vertices.size(), 4u);
    EXPECT_EQ(list.CulledCount(), 1);
    list.SetClip(RectArea{100, 100, 0, 0});         // an empty intersection hides everything
    AddRect(list, 0, 0, 64, 48, {1, 1, 1, 1});
    EXPECT_EQ(list.CulledCount(), 2);
}

class RendererClip : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(renderer.CreateHeadless(Width, Height)); }
    Renderer renderer;
};

TEST_F(RendererClip, DrawsOnlyInsideTheClip)
{
    DrawList list;
    list.SetClip(RectArea{10, 8, 20, 12});   // x 10..30, y 8..20
    AddRect(list, 0, 0, Width, Height, {1, 0, 0, 1});
    list.SetClip({});
    AddRect(list, 50, 0, 60, 5, {0, 1, 0, 1});   // unclipped afterwards
    renderer.BeginFrame({0, 0, 1, 1});
    renderer.Draw(list);
    auto frame = renderer.ReadPixels();
    ASSERT_TRUE(frame);
    // The low edge belongs to the clip and the high edge does not: x 10 and 29 are red, 9 and 30
    // are blue, and likewise y 8 and 19 against 7 and 20. Blue is the colour the frame was cleared
    // to.
    struct Case { int x, y; Rgba expected; } cases[] = {
        {10, 8, Red}, {29, 19, Red}, {20, 14, Red},
        {9, 14, Blue}, {30, 14, Blue}, {20, 7, Blue}, {20, 20, Blue}, {2, 2, Blue},
        {55, 2, Green},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(PixelAt(*frame, c.x, Row(c.y)).Near(c.expected)) << "(" << c.x << "," << c.y << ") is "
                                                                       << PixelAt(*frame, c.x, Row(c.y));
}

TEST_F(RendererClip, DrawingOntoATextureKeepsWhatItShows)
{
    auto picture = Texture::Create(32, 32, "picture");
    FillTexture(*picture, Blue);
    DrawList left;
    AddRect(left, 0, 0, 16, 32, {1, 0, 0, 1});
    ASSERT_TRUE(renderer.DrawOntoTexture(left, *picture));
    DrawList corner;
    AddRect(corner, 24, 24, 32, 32, {0, 1, 0, 1});
    ASSERT_TRUE(renderer.DrawOntoTexture(corner, *picture));
    EXPECT_TRUE(PixelAt(*picture, 4, 16).Near(Red)) << "the first stroke stays";
    // The green square is the one place checked here that depends on the direction of y: Row(28,
    // 32) is row 3, near the top.
    EXPECT_TRUE(PixelAt(*picture, 28, Row(28, 32)).Near(Green));
    EXPECT_TRUE(PixelAt(*picture, 20, 16).Near(Blue)) << "untouched pixels keep their colour";
    // GetPixel has to see the drawn result too, not the blue the texture was filled with.
    Color read = picture->GetPixel(4, 16);
    EXPECT_FLOAT_EQ(read.r, 1);
    EXPECT_FLOAT_EQ(read.b, 0);

    // Another texture of the same size shares the target; it starts from its own pixels.
    auto other = Texture::Create(32, 32, "other");
    FillTexture(*other, Green);
    // An empty list adds nothing, so the pixels read back are the ones the texture started with.
    // The point checked was red in the first picture, which would show if that one had been left
    // in the target.
    ASSERT_TRUE(renderer.DrawOntoTexture(DrawList{}, *other));
    EXPECT_TRUE(PixelAt(*other, 4, 16).Near(Green)) << PixelAt(*other, 4, 16);

    // The corner quad does not reach (4, 16), so only a clear can turn that point from red to
    // transparent.
    ASSERT_TRUE(renderer.DrawToTexture(corner, *picture, {0, 0, 0, 0}));
    EXPECT_TRUE(PixelAt(*picture, 4, 16).Near({0, 0, 0, 0})) << "drawing to it clears it first";
}
