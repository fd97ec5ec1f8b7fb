/*
 * Draws small lists in memory and checks single pixels of what is read back, covering placement,
 * blending, texture mapping, uploads and drawing to textures. Lists use a screen whose y goes up,
 * while the pixels read back have row 0 at the top, so the checks turn y over with height - 1 - y.
 * Most tests share one fixture, whose DrawFrame takes a list through begin, draw, read and
 * present. Uploads are watched in two ways: Stats().uploads tells what the last frame sent, and
 * UploadCount() how many are held. The last test repeats the basic checks on a real hidden window.
 */
#include "engine/render/Renderer.h"

#include "support/RenderTestPixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr int kWidth = 64, kHeight = 48;
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color kClearBlue{0, 0, 1, 1};

// Corners go from bottom left by way of the top left to the bottom right. Passing x0 > x1 turns
// the quad over and so mirrors its texture.
void AddRect(DrawList& list, std::shared_ptr<Texture> texture, float x0, float y0, float x1, float y1, Color color)
{
    Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    list.AddQuad(texture, corners, {0, 0}, {1, 1}, color);
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(renderer.CreateHeadless(kWidth, kHeight)); }

    std::shared_ptr<Texture> DrawFrame(const DrawList& list, Color clear = kClearBlue)
    {
        renderer.BeginFrame(clear);
        renderer.Draw(list);
        // Read before Present, since SDL does not promise the back buffer's contents after it.
        auto frame = renderer.ReadPixels();
        renderer.Present();
        return frame;
    }

    Renderer renderer;
};

TEST_F(RendererTest, QuadLandsWhereScreenSpaceSaysWithYUp)
{
    // Near the bottom-left corner of the screen: x 4..20, y 2..12.
    DrawList list;
    AddRect(list, nullptr, 4, 2, 20, 12, {1, 0, 0, 1});
    auto frame = DrawFrame(list);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->Width(), kWidth);
    ASSERT_EQ(frame->Height(), kHeight);
    // A quad covers its lower edges but not its upper ones: x 4..20 fills pixels 4 to 19, and y
    // 2..12 fills 2 to 11.
    struct Case { int x, screenY; Rgba expected; } cases[] = {
        {4, 2, kRed}, {19, 11, kRed}, {12, 7, kRed},              // inside, edges included
        {3, 7, kBlue}, {20, 7, kBlue}, {12, 1, kBlue}, {12, 12, kBlue},   // just outside
        {12, kHeight - 1 - 7, kBlue},                             // where it would be without the flip
    };
    for (const Case& c : cases) {
        int row = kHeight - 1 - c.screenY;
        EXPECT_TRUE(PixelAt(*frame, c.x, row).Near(c.expected))
            << "screen (" << c.x << "," << c.screenY << ") is " << PixelAt(*frame, c.x, row);
    }
}

TEST_F(RendererTest, RotatedQuadCoversItsCentreNotItsCorner)
{
    // A 20 x 20 square about (32, 24), turned by 45 degrees: a diamond.
    Affine2D placement = Affine2D::Translate({32, 24}) * Affine2D::Rotate(45);
    // The half diagonal is 10 * 1.414 = 14.1. Pixel (44, 24) has its centre at |dx| + |dy| = 13
    // from the middle, so it is inside, while (40, 32) is at 17 and outside, though the unturned
    // square would cover it.
    Vector2 corners[4] = {placement.Apply({-10, -10}), placement.Apply({-10, 10}), placement.Apply({10, 10}),
                          placement.Apply({10, -10})};
    DrawList list;
    list.AddQuad(nullptr, corners, {0, 0}, {1, 1}, {1, 0, 0, 1});
    auto frame = DrawFrame(list);
    auto at = [&](int x, int y) { return PixelAt(*frame, x, kHeight - 1 - y); };
    EXPECT_TRUE(at(32, 24).Near(kRed)) << at(32, 24);
    EXPECT_TRUE(at(32 + 12, 24).Near(kRed)) << "diamond tip";
    EXPECT_TRUE(at(32 + 8, 24 + 8).Near(kBlue)) << "corner of the unturned square";
    EXPECT_TRUE(at(32 - 8, 24 - 8).Near(kBlue));
}

TEST_F(RendererTest, HalfTransparentWhiteOverBlackIsGrey)
{
    DrawList list;
    // Half of 255 is 127.5, so either rounding passes with the tolerance of 3.
    AddRect(list, nullptr, 0, 0, kWidth, kHeight, {1, 1, 1, 0.5f});
    auto frame = DrawFrame(list, {0, 0, 0, 1});
    Rgba c = PixelAt(*frame, 10, 10);
    EXPECT_TRUE(c.Near({128, 128, 128, 255}, 3)) << c;
}

TEST_F(RendererTest, TextureTopRowAppearsAtTheTopAndIsTinted)
{
    auto texture = Texture::Create(2, 2, "halves");
    SDL_Surface* s = texture->Surface();
    SDL_Rect top{0, 0, 2, 1}, bottom{0, 1, 2, 1};
    SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    SDL_FillRect(s, &bottom, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    DrawList list;
    AddRect(list, texture, 0, 0, kWidth, kHeight, {1, 0, 0, 1});   // tinted red: white -> red, green -> black
    auto frame = DrawFrame(list);
    // Rows 2 and 45 lie far from the seam at row 24, where filtering would mix the two halves.
    EXPECT_TRUE(PixelAt(*frame, 32, 2).Near(kRed, 8)) << PixelAt(*frame, 32, 2);
    EXPECT_TRUE(PixelAt(*frame, 32, kHeight - 3).Near({0, 0, 0, 255}, 8)) << PixelAt(*frame, 32, kHeight - 3);
}

// Columns red, green, blue, white.
std::shared_ptr<Texture> StripeTexture()
{
    auto texture = Texture::Create(4, 1, "stripes");
    const Rgba colors[4] = {kRed, kGreen, kBlue, {255, 255, 255, 255}};
    for (int x = 0; x < 4; ++x) {
        SDL_Rect column{x, 0, 1, 1};
        SDL_FillRect(texture->Surface(), &column,
                     SDL_MapRGBA(texture->Surface()->format, Uint8(colors[x].r), Uint8(colors[x].g), Uint8(colors[x].b), 255));
    }
    return texture;
}

TEST_F(RendererTest, UprightSpritesMapEveryTexel)
{
    const Rgba colors[4] = {kRed, kGreen, kBlue, {255, 255, 255, 255}};
    // Magnified sprites are filtered: each pixel is mostly (3/4) its own texel.
    struct Case { float x0, x1; int pixelsPerTexel; bool mirrored; int tolerance; } cases[] = {
        {0, 4, 1, false, 0}, {8, 16, 2, false, 64}, {20, 12, 2, true, 64},   // x0 > x1: the quad turned over
    };
    for (const Case& c : cases) {
        DrawList list;
        AddRect(list, StripeTexture(), c.x0, 0, c.x1, 4, Color::White());
        auto frame = DrawFrame(list);
        // The mirrored quad has its smaller x in x1, so the scan starts from the lesser of the
        // two.
        int left = int(std::min(c.x0, c.x1));
        for (int texel = 0; texel < 4; ++texel)
            for (int k = 0; k < c.pixelsPerTexel; ++k) {
                int x = left + texel * c.pixelsPerTexel + k;
                Rgba expected = colors[c.mirrored ? 3 - texel : texel];
                // At two pixels a texel the centres fall a quarter texel from the texel's own
                // centre. A neighbour then adds up to 255 / 4 = 63.75, hence the tolerance of 64.
                // At one to one nothing may mix.
                EXPECT_TRUE(PixelAt(*frame, x, kHeight - 2).Near(expected, c.tolerance))
                    << "quad " << c.x0 << ".." << c.x1 << " pixel " << x << " is " << PixelAt(*frame, x, kHeight - 2);
            }
    }
}

// Five passes let a shift or blur too slight to notice in one pass add up, and the final
// comparison allows no difference.
TEST_F(RendererTest, DrawingATextureIntoItselfAtOneToOneKeepsIt)
{
    auto board = StripeTexture();
    for (int i = 0; i < 5; ++i) {
        DrawList list;
        AddRect(list, board, 0, 0, 4, 1, Color::White());
        // The target is cleared to transparent before drawing, so the stripes survive only if the
        // quad reads the pixels from before the clear.
        ASSERT_TRUE(renderer.DrawToTexture(list, *board, {0, 0, 0, 0}));
    }
    auto original = StripeTexture();
    for (int x = 0; x < 4; ++x)
        EXPECT_TRUE(PixelAt(*board, x, 0).Near(PixelAt(*original, x, 0), 0)) << x << ": " << PixelAt(*board, x, 0);
}

TEST_F(RendererTest, UploadIsReusedUntilMarkChanged)
{
    auto texture = Texture::Create(4, 4, "swatch");
    FillTexture(*texture, kRed);
    DrawList list;
    AddRect(list, texture, 0, 0, kWidth, kHeight, Color::White());

    EXPECT_TRUE(PixelAt(*DrawFrame(list), 30, 20).Near(kRed));
    EXPECT_EQ(renderer.Stats().uploads, 1);

    // Writing pixels does not by itself reach the renderer. The old upload stays in use until
    // MarkChanged.
    FillTexture(*texture, kGreen);   // not yet announced
    EXPECT_TRUE(PixelAt(*DrawFrame(list), 30, 20).Near(kRed));
    // The count is per frame: a running total would still be 1 here.
    EXPECT_EQ(renderer.Stats().uploads, 0);

    texture->MarkChanged();
    EXPECT_TRUE(PixelAt(*DrawFrame(list), 30, 20).Near(kGreen));
    EXPECT_EQ(renderer.Stats().uploads, 1);
}

TEST_F(RendererTest, AClosedScreensPicturesGoOnceNoFrameListsThem)
{
    // A screen's large drawing, which can draw itself again, and a small icon.
    int drawings = 0;
    auto drawing = Texture::OnDemand(
        64, 64,
        [&drawings] {
            // Counts how often the pixels have to be drawn anew, to be checked after the
            // reopening.
            ++drawings;
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
            return surface;
        },
        "backdrop");
    auto icon = Texture::Create(4, 4, "icon");
    FillTexture(*icon, kGreen);
    // Both assertions guard the test's own premise: the drawing takes 16384 bytes and must be at
    // or above the limit, the icon takes 64 and must be below it.
    ASSERT_GE(64 * 64 * 4, Renderer::KeptBytes);
    ASSERT_LT(4 * 4 * 4, Renderer::KeptBytes);
    DrawList open, closed;
    AddRect(open, drawing, 0, 0, 32, 48, Color::White());
    AddRect(open, icon, 32, 0, 64, 48, Color::White());

    renderer.ForgetUnlisted(open, 10.0);
    EXPECT_TRUE(PixelAt(*DrawFrame(open), 10, 20).Near(kRed));
    EXPECT_EQ(renderer.UploadCount(), 2u);
    EXPECT_FALSE(renderer.NextForgetting()) << "everything is shown";
    // Nothing was drawn between 10.0 and 30.0. Being listed is enough to keep an upload and renews
    // its hold.
    renderer.ForgetUnlisted(open, 30.0);
    EXPECT_EQ(renderer.UploadCount(), 2u) << "what every frame lists stays";

    // The screen closes: its drawing is kept a moment, then let go; the icon stays.
    renderer.ForgetUnlisted(closed, 30.5);
    EXPECT_EQ(renderer.UploadCount(), 2u);
    ASSERT_TRUE(renderer.NextForgetting());
    // The hold runs from 30.0, when the drawing was last listed, not from 30.5, when it was first
    // missed.
    EXPECT_DOUBLE_EQ(*renderer.NextForgetting(), 30.0 + Renderer::HoldSeconds);
    renderer.ForgetUnlisted(closed, 30.0 + Renderer::HoldSeconds);
    EXPECT_EQ(renderer.UploadCount(), 1u);
    EXPECT_FALSE(renderer.NextForgetting());
    // Its pixels in memory go along with the upload, as the callback can make them again.
    EXPECT_FALSE(drawing->HasPixelsInMemory());

    // Opened again, it is drawn and shown as before.
    renderer.ForgetUnlisted(open, 40.0);
    auto frame = DrawFrame(open);
    EXPECT_TRUE(PixelAt(*frame, 10, 20).Near(kRed));
    EXPECT_TRUE(PixelAt(*frame, 50, 20).Near(kGreen));
    // Once for the first showing and once after the reopening, with none in between.
    EXPECT_EQ(drawings, 2);
    EXPECT_EQ(renderer.UploadCount(), 2u);
}

TEST_F(RendererTest, UploadIsReleasedWhenTheTextureDies)
{
    {
        auto texture = Texture::Create(4, 4, "short-lived");
        DrawList list;
        AddRect(list, texture, 0, 0, 8, 8, Color::White());
        DrawFrame(list);
        // Counted while both the texture and the list naming it are alive. Both end with this
        // block.
        EXPECT_EQ(renderer.UploadCount(), 1u);
    }
    // Starting the next frame is what clears out uploads whose texture has died.
    renderer.BeginFrame(kClearBlue);
    EXPECT_EQ(renderer.UploadCount(), 0u);
}

TEST_F(RendererTest, DrawToTextureUsesTheTexturesOwnScreen)
{
    auto target = Texture::Create(16, 8, "board");
    std::uint64_t before = target->Version();
    DrawList list;
    AddRect(list, nullptr, 0, 0, 8, 4, {1, 0, 0, 1});   // bottom-left quarter
    ASSERT_TRUE(renderer.DrawToTexture(list, *target, {0, 0, 0, 0}));
    // The version has to rise, or a copy uploaded earlier would go on being shown.
    EXPECT_GT(target->Version(), before);
    // The quad covers x 0..8 and y 0..4 of a screen 8 high, which is rows 4 to 7. The three pixels
    // lie inside it, above it and to its right.
    EXPECT_TRUE(PixelAt(*target, 2, 6).Near(kRed)) << PixelAt(*target, 2, 6);
    EXPECT_TRUE(PixelAt(*target, 2, 1).Near({0, 0, 0, 0})) << PixelAt(*target, 2, 1);
    EXPECT_TRUE(PixelAt(*target, 12, 6).Near({0, 0, 0, 0})) << PixelAt(*target, 12, 6);

    // The frame itself is untouched and drawing goes on there afterwards.
    DrawList onScreen;
    AddRect(onScreen, target, 0, 0, kWidth, kHeight, Color::White());
    auto frame = DrawFrame(onScreen);
    // The board is stretched 4 times across and 6 times up, so red fills x 0..32 and y 0..24.
    // Elsewhere it is transparent and the blue clear shows through.
    EXPECT_TRUE(PixelAt(*frame, 4, kHeight - 4).Near(kRed, 8)) << PixelAt(*frame, 4, kHeight - 4);
    EXPECT_TRUE(PixelAt(*frame, 60, 4).Near(kBlue, 8)) << PixelAt(*frame, 60, 4);
}

TEST_F(RendererTest, ResizeChangesTheFrame)
{
    renderer.Resize(30, 20);
    DrawList list;
    AddRect(list, nullptr, 0, 0, 30, 10, {1, 0, 0, 1});
    auto frame = DrawFrame(list);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->Width(), 30);
    EXPECT_EQ(frame->Height(), 20);
    // The lower half, screen y 0..10, is rows 10 to 19 of the new height of 20.
    EXPECT_TRUE(PixelAt(*frame, 5, 15).Near(kRed));
    EXPECT_TRUE(PixelAt(*frame, 5, 4).Near(kBlue));
}

// The window path (a GPU or GL renderer under the offscreen video driver) must
// place and read back pixels the same way.
TEST(RendererWindow, DrawsAndReadsBackLikeTheHeadlessOne)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << "no video driver: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("render test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    {
        // The inner block ends the renderer's life before the window it draws to is destroyed.
        Renderer renderer;
        ASSERT_TRUE(renderer.CreateForWindow(window));
        ASSERT_FALSE(renderer.IsHeadless());
        DrawList list;
        AddRect(list, nullptr, 4, 2, 20, 12, {1, 0, 0, 1});
        renderer.BeginFrame(kClearBlue);
        renderer.Draw(list);
        auto frame = renderer.ReadPixels();
        renderer.Present();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(PixelAt(*frame, 10, kHeight - 1 - 7).Near(kRed)) << PixelAt(*frame, 10, kHeight - 1 - 7);
        // Row 7 is where the quad would land if the window path did not turn y over.
        EXPECT_TRUE(PixelAt(*frame, 10, 7).Near(kBlue)) << PixelAt(*frame, 10, 7);

        auto target = Texture::Create(16, 8, "board");
        DrawList corner;
        AddRect(corner, nullptr, 0, 0, 8, 4, {1, 0, 0, 1});
        // Done after Present, so drawing to a texture is also checked outside a frame.
        ASSERT_TRUE(renderer.DrawToTexture(corner, *target, {0, 0, 0, 0}));
        EXPECT_TRUE(PixelAt(*target, 2, 6).Near(kRed)) << PixelAt(*target, 2, 6);
        EXPECT_TRUE(PixelAt(*target, 2, 1).Near({0, 0, 0, 0})) << PixelAt(*target, 2, 1);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
