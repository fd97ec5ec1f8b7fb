/*
 * Checks textures whose pixels come from a drawing callback that runs when they are first needed,
 * or ahead of that on a worker. CountedDrawing counts the callback's runs, which shows whether
 * pixels were kept, drawn again or never asked for. The UploadedDrawing tests send such textures
 * through a headless Renderer, where an upload lets the pixels go and later frames must look the
 * same. Pixels that were changed, or that have no callback to remake them, have to survive a
 * release.
 */
#include "engine/render/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include "support/LogCapture.h"
#include "support/RenderTestPixels.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

const Rgba kSolidRed{255, 0, 0, 255}, kSolidGreen{0, 255, 0, 255};

// A 6 x 4 texture that draws itself red, counting its drawings.
struct CountedDrawing {
    int drawings = 0;
    // The callback captures this, so the object must stay where it is: a copy would share the
    // texture and go on counting in the original. Being declared last, the texture is destroyed
    // first, while the counter still exists.
    std::shared_ptr<Texture> texture = Texture::OnDemand(
        6, 4,
        [this] {
            ++drawings;
            SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
            return surface;
        },
        "counted");
};

// Asking for the size or for HasPixelsInMemory must not set off the drawing. The first pixel read
// does, and the second read, through GetPixel, finds the same pixels.
TEST(TextureOnDemand, KnowsItsSizeBeforeDrawingAndDrawsOnce)
{
    CountedDrawing drawing;
    EXPECT_EQ(drawing.texture->Width(), 6);
    EXPECT_EQ(drawing.texture->Height(), 4);
    EXPECT_EQ(drawing.drawings, 0);
    EXPECT_FALSE(drawing.texture->HasPixelsInMemory());

    EXPECT_TRUE(PixelAt(*drawing.texture, 5, 3).Near(kSolidRed));
    EXPECT_TRUE(drawing.texture->GetPixel(0, 0).r > 0.99f);
    EXPECT_EQ(drawing.drawings, 1);
}

TEST(TextureOnDemand, ReleasedPixelsAreDrawnAgainWhenAskedFor)
{
    CountedDrawing drawing;
    // Forces the first drawing; the pixel read after the release causes the second.
    ASSERT_TRUE(drawing.texture->Surface());
    drawing.texture->ReleaseRemakeablePixels();
    EXPECT_FALSE(drawing.texture->HasPixelsInMemory());
    EXPECT_EQ(drawing.texture->Width(), 6);
    EXPECT_TRUE(PixelAt(*drawing.texture, 2, 1).Near(kSolidRed));
    EXPECT_EQ(drawing.drawings, 2);
}

TEST(TextureOnDemand, ChangedPixelsAreKept)
{
    CountedDrawing drawing;
    // Setting one pixel first draws the picture, then changes it. The callback could not bring the
    // green back, so the release has to leave these pixels alone; the count of 1 shows that the
    // red beside it was kept too, not redrawn.
    drawing.texture->SetPixel(1, 1, {0, 1, 0, 1});
    drawing.texture->ReleaseRemakeablePixels();
    EXPECT_TRUE(drawing.texture->HasPixelsInMemory());
    EXPECT_TRUE(PixelAt(*drawing.texture, 1, 1).Near(kSolidGreen));
    EXPECT_TRUE(PixelAt(*drawing.texture, 0, 0).Near(kSolidRed));
    EXPECT_EQ(drawing.drawings, 1);
}

// With no surface, reads answer a transparent pixel, and copying a region still gives a texture, a
// transparent one.
TEST(TextureOnDemand, ADrawingThatFailsLeavesNoPixels)
{
    auto texture = Texture::OnDemand(3, 3, [] { return static_cast<SDL_Surface*>(nullptr); }, "failing");
    EXPECT_EQ(texture->Surface(), nullptr);
    EXPECT_EQ(texture->GetPixel(1, 1).a, 0.0f);
    auto copy = texture->CopyRegion(0, 0, 2, 2);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetPixel(0, 0).a, 0.0f);
}

// Drawn ahead on a worker, the pixels are the same, drawn once, and ready when asked for.
TEST(TextureDrawnAhead, IsTheSamePictureDrawnOnce)
{
    CountedDrawing ahead, inline_;
    ahead.texture->DrawAhead();
    // A second request must not start a second drawing.
    ahead.texture->DrawAhead();
    EXPECT_EQ(ahead.texture->Width(), 6);
    // Asking for the surface waits for the worker. The counter is a plain int that the worker
    // raises, so it is read only after such a call.
    ASSERT_TRUE(ahead.texture->Surface());
    EXPECT_EQ(ahead.drawings, 1);
    for (int x = 0; x < 6; ++x)
        EXPECT_TRUE(PixelAt(*ahead.texture, x, 2).Near(PixelAt(*inline_.texture, x, 2), 0)) << x;
    ahead.texture->ReleaseRemakeablePixels();
    EXPECT_FALSE(ahead.texture->HasPixelsInMemory());
    EXPECT_TRUE(PixelAt(*ahead.texture, 0, 0).Near(kSolidRed));
    EXPECT_EQ(ahead.drawings, 2);
}

TEST(TextureDrawnAhead, ChangesWaitForTheDrawingAndAreKept)
{
    CountedDrawing drawing;
    drawing.texture->DrawAhead();
    // Has to wait for the worker: a drawing that finished later would paint red over the green.
    drawing.texture->SetPixel(0, 0, {0, 1, 0, 1});
    drawing.texture->ReleaseRemakeablePixels();
    EXPECT_TRUE(PixelAt(*drawing.texture, 0, 0).Near(kSolidGreen));
    EXPECT_TRUE(PixelAt(*drawing.texture, 1, 0).Near(kSolidRed));
    EXPECT_EQ(drawing.drawings, 1);
}

// Nobody asks for the pixels, yet the count is 1 after the reset: the destructor lets a drawing
// that was started finish.
TEST(TextureDrawnAhead, ATextureDroppedBeforeItsPixelsWereAskedForFreesThem)
{
    CountedDrawing drawing;
    drawing.texture->DrawAhead();
    drawing.texture.reset(); // waits for the worker; the leak check sees the surface freed
    EXPECT_EQ(drawing.drawings, 1);
}

TEST(TextureDrawnAhead, AFailureIsLoggedWhenThePixelsAreAskedFor)
{
    LogCapture log(LogEcho::Off);
    auto texture = Texture::OnDemand(
        3, 3,
        [] {
            // SDL keeps its error text per thread, so the worker's message has to be carried over
            // to the thread that asks for the pixels and logs the failure.
            SDL_SetError("the drawing is broken");
            return static_cast<SDL_Surface*>(nullptr);
        },
        "Panel/broken");
    texture->DrawAhead();
    EXPECT_EQ(texture->Surface(), nullptr);
    // Exactly one entry, naming both the texture and the cause.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("Panel/broken"), std::string::npos) << log.Entries()[0].message;
    EXPECT_NE(log.Entries()[0].message.find("the drawing is broken"), std::string::npos) << log.Entries()[0].message;
}

class UploadedDrawing : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running without a renderer.
    void SetUp() override { ASSERT_TRUE(renderer.CreateHeadless(16, 16)); }

    // Draws one frame with the texture stretched over the whole 16 x 16 target, whatever its own
    // size, and returns what was rendered. The frame is read back before Present, while its pixels
    // are still there to read.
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
    // The count is that of the latest frame: 1 here, and 0 after the second frame, which reuses
    // the upload.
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
    // Each column has its own colour, column 2 for example (80, 175, 90), so a stretch that shifts
    // or mixes columns shows up. The factor 40 keeps the last column at 200, within a byte.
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
    // The stripes are opaque, so blitting over the new texture copies their colours unchanged.
    SDL_BlitSurface(pixels, nullptr, kept->Surface(), nullptr);
    SDL_FreeSurface(pixels);
    // The blit wrote straight into the surface, past the texture's own setters, so the texture has
    // to be told.
    kept->MarkChanged();

    auto fromUpload = DrawFrame(drawing);   // uploaded, let go, then stretched
    ASSERT_FALSE(drawing->HasPixelsInMemory());
    auto fromPixels = DrawFrame(kept);
    EXPECT_EQ(drawings, 1);
    EXPECT_EQ(DifferingPixels(*fromUpload, *fromPixels).count, 0);
    // Shows that the comparison can see a difference, so the zero above means something.
    EXPECT_GT(DifferingPixels(*fromUpload, *DrawFrame(Texture::Create(6, 4, "blank"))).count, 0);
}

// A texture made with Create has no callback to draw it again, so the upload must not release its
// only pixels.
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
    // The first frame has let the pixels go. Filling brings in new ones, and the next frame must
    // upload them once more in place of the red on the GPU.
    drawing.texture->Fill({0, 1, 0, 1});
    auto frame = DrawFrame(drawing.texture);
    EXPECT_EQ(renderer.Stats().uploads, 1);
    EXPECT_TRUE(PixelAt(*frame, 8, 8).Near(kSolidGreen)) << PixelAt(*frame, 8, 8);
}

// An SVG file is read once: moved or deleted after loading, it still draws.
TEST(SvgOnDemand, DrawsFromTheTextItReadAtLoading)
{
    TempFolder folder;
    const std::string path = folder / "square.svg";
    WriteFileBytes(path, R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#f00"/></svg>)");
    auto texture = ImageFile::LoadSvg(path, 20, 0);
    ASSERT_TRUE(texture);
    // Gone before any pixel is read, so neither the first drawing nor the one after the release
    // can turn to the disk.
    std::filesystem::remove(path);
    EXPECT_EQ(texture->Width(), 20);
    // Width 20 with the height left open makes the 10 x 10 square 20 x 20, so this is its last
    // corner.
    EXPECT_TRUE(PixelAt(*texture, 19, 19).Near(kSolidRed));
    texture->ReleaseRemakeablePixels();
    EXPECT_TRUE(PixelAt(*texture, 10, 10).Near(kSolidRed));
}

} // namespace
