// A drawing on the GPU lets its pixels go and keeps showing the same, stretched
// or changed after the upload.
#include "engine/render/CountedDrawing.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/RenderTestPixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class UploadedDrawing : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(renderer.CreateHeadless(16, 16)); }

    std::shared_ptr<Texture> DrawFrame(const std::shared_ptr<Texture>& texture)
    {
        DrawList list;
        Vector2 corners[4] = {{0, 0}, {0, 16}, {16, 16}, {16, 0}};
        list.AddQuad(texture, corners, {0, 0}, {1, 1}, Color::White());
        renderer.BeginFrame({0, 0, 1, 1});
        renderer.Draw(list);
        auto frame = renderer.ReadPixels();
        renderer.Present();
        return frame;
    }

    Renderer renderer;
};

// Once on the GPU a drawing's pixels are let go; the frames stay the same and
// it is neither drawn nor uploaded again.
TEST_F(UploadedDrawing, LetsItsPixelsGoAndKeepsShowing)
{
    CountedDrawing drawing;
    auto first = DrawFrame(drawing.texture);
    EXPECT_EQ(renderer.Stats().uploads, 1);
    EXPECT_FALSE(drawing.texture->HasPixelsInMemory());
    auto second = DrawFrame(drawing.texture);
    EXPECT_EQ(renderer.Stats().uploads, 0);
    EXPECT_EQ(drawing.drawings, 1);
    for (int x = 0; x < 16; x += 5)
        EXPECT_TRUE(PixelAt(*second, x, 8).Near(PixelAt(*first, x, 8), 0)) << x;
    EXPECT_TRUE(PixelAt(*second, 8, 8).Near(kSolidRed));
}

// A drawing laid out at another size is stretched from its upload once its
// pixels are gone: the same pixels as stretching the drawing itself, and no
// second rasterising.
TEST_F(UploadedDrawing, StretchedAfterItsPixelsWentLooksTheSame)
{
    auto stripes = [] {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
        for (int x = 0; x < 6; ++x) {
            SDL_Rect column{x, 0, 1, 4};
            SDL_FillRect(surface, &column, SDL_MapRGBA(surface->format, Uint8(40 * x), Uint8(255 - 40 * x), 90, 255));
        }
        return surface;
    };
    int drawings = 0;
    auto drawing = Texture::OnDemand(6, 4, [&] { ++drawings; return stripes(); }, "stripes");
    auto kept = Texture::Create(6, 4, "kept");
    SDL_Surface* pixels = stripes();
    SDL_BlitSurface(pixels, nullptr, kept->Surface(), nullptr);
    SDL_FreeSurface(pixels);
    kept->MarkChanged();

    auto fromUpload = DrawFrame(drawing);   // uploaded, let go, then stretched
    ASSERT_FALSE(drawing->HasPixelsInMemory());
    auto fromPixels = DrawFrame(kept);
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(DifferingPixels(*fromUpload, *fromPixels).count, 0);
    EXPECT_GT(DifferingPixels(*fromUpload, *DrawFrame(Texture::Create(6, 4, "blank"))).count, 0);
}

TEST_F(UploadedDrawing, AMadeTextureKeepsItsPixels)
{
    auto made = Texture::Create(4, 4, "made");
    FillTexture(*made, kSolidGreen);
    DrawFrame(made);
    EXPECT_TRUE(made->HasPixelsInMemory());
    EXPECT_TRUE(PixelAt(*made, 1, 1).Near(kSolidGreen));
}

TEST_F(UploadedDrawing, AChangeAfterTheUploadIsShown)
{
    CountedDrawing drawing;
    DrawFrame(drawing.texture);
    drawing.texture->Fill({0, 1, 0, 1});
    auto frame = DrawFrame(drawing.texture);
    EXPECT_EQ(renderer.Stats().uploads, 1);
    EXPECT_TRUE(PixelAt(*frame, 8, 8).Near(kSolidGreen)) << PixelAt(*frame, 8, 8);
}

} // namespace
