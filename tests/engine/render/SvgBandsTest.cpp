// A large drawing drawn in bands at once: the pixels of a whole drawing, and
// drawn whole where banding cannot help or cannot be done.
#include "engine/render/SvgBands.h"

#include "support/CaseNames.h"

#include <BuildInfo.h>
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using namespace engine;

namespace {

// Counted from the band threads at once.
std::atomic<int> rasterisations = 0;

// Rasterises the text at one size and counts the call. It is both the callback handed to
// SvgBands::Draw and the direct way to get a reference picture, so a test that wants only Draw's
// count must read it before calling this itself. The caller frees the surface.
SDL_Surface* Whole(const std::string& text, int width, int height)
{
    ++rasterisations;
    SDL_RWops* memory = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(memory, width, height);
    // The stream only points into the text, so the text must outlive the load. The SVG loader
    // leaves the stream open, hence the close here.
    SDL_RWclose(memory);
    return surface;
}

// A file that cannot be opened gives an empty string, not an error, so callers check for that.
std::string Shipped(const std::string& path)
{
    std::ifstream file(std::string(WOODENFISH_ASSET_DIR) + "/resources/" + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Pixels of one channel or more apart by more than `tolerance` levels.
int PixelsApart(SDL_Surface* a, SDL_Surface* b, int tolerance)
{
    // Compares raw bytes, four to a pixel, and steps rows by each surface's own pitch. Both
    // surfaces must have the same size, as only a's bounds are used.
    int count = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w * 4; ++x) {
            int p = static_cast<Uint8*>(a->pixels)[y * a->pitch + x], q = static_cast<Uint8*>(b->pixels)[y * b->pitch + x];
            if (std::abs(p - q) > tolerance) {
                ++count;
                // Jumps to the pixel's last byte so that it is counted once: at x = 5 this adds 2,
                // and the loop's ++x goes on to byte 8, the next pixel.
                x += 3 - x % 4;
            }
        }
    return count;
}

} // namespace

TEST(SvgBands, AFullScreenBackdropInBandsHasThePixelsOfAWholeDrawing)
{
    // Gradients and shapes across the whole height, so every band's edge cuts through some.
    const std::string text = Shipped("Pray/hall.svg");
    ASSERT_FALSE(text.empty());
    rasterisations = 0;
    SDL_Surface* banded = SvgBands::Draw(text, 405, 878, &Whole);
    // Copied now, because the reference drawing below raises the same counter.
    const int bands = rasterisations;
    SDL_Surface* whole = Whole(text, 405, 878);
    ASSERT_TRUE(banded && whole) << SDL_GetError();
    EXPECT_EQ(bands, SvgBands::MostBands);
    ASSERT_EQ(banded->w, whole->w);
    ASSERT_EQ(banded->h, whole->h);
    EXPECT_EQ(PixelsApart(banded, whole, 2), 0);
    SDL_FreeSurface(banded);
    SDL_FreeSurface(whole);
}

struct WholeCase {
    std::string name;
    std::string text;
    int width, height;
};

class SvgBandsWhole : public ::testing::TestWithParam<WholeCase> {};

TEST_P(SvgBandsWhole, IsDrawnInOnePiece)
{
    rasterisations = 0;
    SDL_Surface* drawn = SvgBands::Draw(GetParam().text, GetParam().width, GetParam().height, &Whole);
    ASSERT_NE(drawn, nullptr) << SDL_GetError();
    EXPECT_EQ(rasterisations, 1);
    EXPECT_EQ(drawn->w, GetParam().width);
    SDL_FreeSurface(drawn);
}

const char* const Square = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"400\"%s>"
                           "<rect x=\"10\" y=\"10\" width=\"80\" height=\"380\" fill=\"#a03020\"/></svg>";

std::string SquareWith(const char* attributes)
{
    // The attributes replace the %s in Square; snprintf cuts the result at 511 characters.
    char text[512];
    std::snprintf(text, sizeof text, Square, attributes);
    return text;
}

// The second case has the size that is banded in the test below, so its preserveAspectRatio is
// what keeps it in one piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgBandsWhole,
    ::testing::Values(WholeCase{"SmallPicture", SquareWith(""), 100, 400},
                      WholeCase{"OwnAspectRule", SquareWith(" viewBox=\"0 0 100 400\" preserveAspectRatio=\"xMinYMin slice\""),
                                400, 1600}),
    CaseName{});

TEST(SvgBands, ALargePlainPictureDrawnInBandsKeepsItsEdges)
{
    rasterisations = 0;
    SDL_Surface* banded = SvgBands::Draw(SquareWith(" viewBox=\"0 0 100 400\""), 400, 1600, &Whole);
    SDL_Surface* whole = Whole(SquareWith(" viewBox=\"0 0 100 400\""), 400, 1600);
    ASSERT_TRUE(banded && whole);
    // The direct call to Whole added one, so more than 2 means that Draw made at least two.
    EXPECT_GT(rasterisations, 2);
    EXPECT_EQ(PixelsApart(banded, whole, 2), 0);
    SDL_FreeSurface(banded);
    SDL_FreeSurface(whole);
}
