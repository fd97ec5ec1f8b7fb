// The renderer draws only inside a draw list's clip, onto the window and onto
// a texture alike.
#include "engine/render/Quads.h"
#include "engine/render/Renderer.h"
#include "support/RenderTestPixels.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int Width = 64, Height = 48;
const Rgba Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// Screen y (up) as a texture row (down).
int Row(int screenY, int height = Height) { return height - 1 - screenY; }

} // namespace

// A fresh renderer for each test, so neither a clip nor a texture target carries over from
// another.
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
    // An empty clip lifts the limit, and the quad added before keeps the one it was added under.
    list.SetClip({});
    AddRect(list, 50, 0, 60, 5, {0, 1, 0, 1});   // unclipped afterwards
    renderer.BeginFrame({0, 0, 1, 1});
    renderer.Draw(list);
    auto frame = renderer.ReadPixels();
    ASSERT_TRUE(frame);
    // The pixels come in pairs about the edges: x 29 is the last inside and 30 the first outside,
    // y 19 and 20 likewise at the top, and y 8 and 7 at the bottom.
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
    // Touches neither the red strip nor the middle, so both must survive from before this call.
    AddRect(corner, 24, 24, 32, 32, {0, 1, 0, 1});
    ASSERT_TRUE(renderer.DrawOntoTexture(corner, *picture));
    EXPECT_TRUE(PixelAt(*picture, 4, 16).Near(Red)) << "the first stroke stays";
    // Screen y 28 in a texture 32 high is row 3, within the green rows 0..7.
    EXPECT_TRUE(PixelAt(*picture, 28, Row(28, 32)).Near(Green));
    EXPECT_TRUE(PixelAt(*picture, 20, 16).Near(Blue)) << "untouched pixels keep their colour";
    // GetPixel gives channels from 0 to 1 where PixelAt gives 0 to 255. The red strip runs the
    // full height, so the direction of y does not matter here.
    Color read = picture->GetPixel(4, 16);
    EXPECT_FLOAT_EQ(read.r, 1);
    EXPECT_FLOAT_EQ(read.b, 0);

    // Another texture of the same size shares the target; it starts from its own pixels.
    auto other = Texture::Create(32, 32, "other");
    FillTexture(*other, Green);
    // With an empty list the result is just what the target was loaded with. Leftovers of
    // `picture` would make this pixel red.
    ASSERT_TRUE(renderer.DrawOntoTexture(DrawList{}, *other));
    EXPECT_TRUE(PixelAt(*other, 4, 16).Near(Green)) << PixelAt(*other, 4, 16);

    // The pixel checked was red and lies outside `corner`, so only the clear can have emptied it.
    ASSERT_TRUE(renderer.DrawToTexture(corner, *picture, {0, 0, 0, 0}));
    EXPECT_TRUE(PixelAt(*picture, 4, 16).Near({0, 0, 0, 0})) << "drawing to it clears it first";
}
