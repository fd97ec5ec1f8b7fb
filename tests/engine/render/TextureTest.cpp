// A texture drawn when its pixels are first asked for, or drawn ahead of that:
// drawn once, drawn again once let go, failures logged.
#include "engine/render/CountedDrawing.h"
#include "engine/render/Texture.h"

#include "support/LogCapture.h"
#include "support/RenderTestPixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The size is given with the callback, so it is known while the count is still 0. Pixel (5, 3) is
// the far corner of the 6 x 4 picture, and reading it sets off the one drawing.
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
    // First drawing. After the release only the pixels are gone: the width still answers, and the
    // next read makes drawing number two.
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
    // A changed picture can no longer be remade by its callback, so the release below must do
    // nothing. Had it been redrawn, (1, 1) would be red again and the count 2.
    drawing.texture->SetPixel(1, 1, {0, 1, 0, 1});
    drawing.texture->ReleaseRemakeablePixels();
    EXPECT_TRUE(drawing.texture->HasPixelsInMemory());
    EXPECT_TRUE(PixelAt(*drawing.texture, 1, 1).Near(kSolidGreen));
    EXPECT_TRUE(PixelAt(*drawing.texture, 0, 0).Near(kSolidRed));
    EXPECT_EQ(drawing.drawings, 1);
}

// A null surface from the callback is passed on by Surface(), while GetPixel and CopyRegion answer
// with transparent pixels, so callers get no null texture from the copy.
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
    // The second texture is never drawn ahead; it is the reference, drawn when its pixels are
    // first read.
    CountedDrawing ahead, inline_;
    ahead.texture->DrawAhead();
    ahead.texture->DrawAhead();
    EXPECT_EQ(ahead.texture->Width(), 6);
    // Waits for the worker, which makes it sound to read the counter next.
    ASSERT_TRUE(ahead.texture->Surface());
    EXPECT_EQ(ahead.drawings, 1);
    for (int x = 0; x < 6; ++x)
        EXPECT_TRUE(PixelAt(*ahead.texture, x, 2).Near(PixelAt(*inline_.texture, x, 2), 0)) << x;
    // A picture drawn ahead can be released and remade like any other, which gives the second
    // drawing.
    ahead.texture->ReleaseRemakeablePixels();
    EXPECT_FALSE(ahead.texture->HasPixelsInMemory());
    EXPECT_TRUE(PixelAt(*ahead.texture, 0, 0).Near(kSolidRed));
    EXPECT_EQ(ahead.drawings, 2);
}

TEST(TextureDrawnAhead, ChangesWaitForTheDrawingAndAreKept)
{
    CountedDrawing drawing;
    drawing.texture->DrawAhead();
    // The change goes on top of the finished drawing, so (0, 0) is green while its neighbour keeps
    // the red.
    drawing.texture->SetPixel(0, 0, {0, 1, 0, 1});
    drawing.texture->ReleaseRemakeablePixels();
    EXPECT_TRUE(PixelAt(*drawing.texture, 0, 0).Near(kSolidGreen));
    EXPECT_TRUE(PixelAt(*drawing.texture, 1, 0).Near(kSolidRed));
    EXPECT_EQ(drawing.drawings, 1);
}

TEST(TextureDrawnAhead, ATextureDroppedBeforeItsPixelsWereAskedForFreesThem)
{
    CountedDrawing drawing;
    drawing.texture->DrawAhead();
    drawing.texture.reset(); // waits for the worker; the leak check sees the surface freed
    // Read after the reset, which has waited for the worker to raise it.
    EXPECT_EQ(drawing.drawings, 1);
}

TEST(TextureDrawnAhead, AFailureIsLoggedWhenThePixelsAreAskedFor)
{
    LogCapture log(LogEcho::Off);
    auto texture = Texture::OnDemand(
        3, 3,
        [] {
            // Set on the thread that draws. SDL errors belong to one thread, so the text must
            // travel with the result to reach the log.
            SDL_SetError("the drawing is broken");
            return static_cast<SDL_Surface*>(nullptr);
        },
        "Panel/broken");
    texture->DrawAhead();
    // The failure is reported at this call, so the log is looked at only afterwards.
    EXPECT_EQ(texture->Surface(), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("Panel/broken"), std::string::npos) << log.Entries()[0].message;
    EXPECT_NE(log.Entries()[0].message.find("the drawing is broken"), std::string::npos) << log.Entries()[0].message;
}

} // namespace
