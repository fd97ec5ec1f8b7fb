// Where a picture has no transparent pixel.
#include "engine/render/OpaqueCover.h"
#include "engine/render/Renderer.h"

#include "support/RenderTestPixels.h"

#include <gtest/gtest.h>

using namespace engine;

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
