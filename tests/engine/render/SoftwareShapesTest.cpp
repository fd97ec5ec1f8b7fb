// Plain geometry of many triangles drawn from a picture made once: the same
// pixels as its triangles drawn one by one, and a new picture when it changes.
#include "engine/render/Renderer.h"

#include "support/RenderTestPixels.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr int kSize = 64;
constexpr int CopyRounding = 5;   // levels of 255

// A ring about (32.3, 31.6) of `segments` pieces (two triangles each), from 0 to `turn` of a circle.
void AddRing(DrawList& list, int segments, float turn, bool pieceByPiece)
{
    const float pi = 3.14159265f;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    const Color colour{0.96f, 0.85f, 0.57f, 0.9f};
    for (int i = 0; i <= segments; ++i) {
        float angle = 2 * pi * turn * float(i) / float(segments);
        Vector2 direction{std::cos(angle), std::sin(angle)};
        vertices.push_back({{32.3f + 24 * direction.x, 31.6f + 24 * direction.y}, {0, 0}, colour});
        vertices.push_back({{32.3f + 18 * direction.x, 31.6f + 18 * direction.y}, {0, 0}, colour});
    }
    for (int i = 0; i < segments; ++i) {
        int a = 2 * i;
        if (pieceByPiece) {
            // One segment a command, each far below the picture's threshold.
            std::vector<DrawVertex> piece{vertices[a], vertices[a + 1], vertices[a + 2], vertices[a + 3]};
            list.AddTriangles(nullptr, piece, {0, 1, 2, 1, 3, 2});
            // Plain draws of one clip merge into one command: a texture between them keeps them apart.
            list.AddQuad(Texture::Create(1, 1, "spacer"), std::array<Vector2, 4>{}.data(), {0, 0}, {1, 1}, {0, 0, 0, 0});
        } else {
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    if (!pieceByPiece)
        list.AddTriangles(nullptr, vertices, indices);
}

std::shared_ptr<Texture> Draw(Renderer& renderer, int segments, float turn, bool pieceByPiece)
{
    DrawList list;
    Vector2 backdrop[4] = {{0, 0}, {0, kSize}, {kSize, kSize}, {kSize, 0}};
    list.AddQuad(nullptr, backdrop, {0, 0}, {1, 1}, {0.2f, 0.1f, 0.05f, 1});
    AddRing(list, segments, turn, pieceByPiece);
    renderer.Invalidate();
    renderer.DrawFrame(list, {0, 0, 0, 1});
    return renderer.ReadPixels();
}

int PixelsApart(const Texture& a, const Texture& b, int tolerance)
{
    int count = 0;
    for (int row = 0; row < kSize; ++row)
        for (int x = 0; x < kSize; ++x)
            count += !PixelAt(a, x, row).Near(PixelAt(b, x, row), tolerance);
    return count;
}

} // namespace

TEST(SoftwareShapes, ARingFromItsPictureShowsThePixelsOfItsTriangles)
{
    static_assert(Renderer::ShapeTriangles <= 96);
    Renderer renderer;
    ASSERT_TRUE(renderer.CreateHeadless(kSize, kSize));
    auto direct = Draw(renderer, 48, 0.8f, true);
    auto fromPicture = Draw(renderer, 48, 0.8f, false);
    ASSERT_TRUE(direct && fromPicture);
    // SDL's blended copy rounds a little otherwise than its blended triangles.
    EXPECT_EQ(PixelsApart(*direct, *fromPicture, CopyRounding), 0);
    // The ring's colour at 90 % over the backdrop, and the open part without it.
    EXPECT_TRUE(PixelAt(*fromPicture, 32 + 21, kSize - 1 - 32).Near({226, 198, 132, 255}, 6))
        << PixelAt(*fromPicture, 53, 31);
    EXPECT_TRUE(PixelAt(*fromPicture, 32 + 15, kSize - 1 - 18).Near({51, 26, 13, 255}, 2));
}

TEST(SoftwareShapes, AChangedRingIsDrawnAfreshNotFromTheOldPicture)
{
    Renderer renderer;
    ASSERT_TRUE(renderer.CreateHeadless(kSize, kSize));
    auto part = Draw(renderer, 48, 0.5f, false);
    auto whole = Draw(renderer, 48, 1.0f, false);
    auto wholeDirect = Draw(renderer, 48, 1.0f, true);
    auto partAgain = Draw(renderer, 48, 0.5f, false);
    ASSERT_TRUE(part && whole && wholeDirect && partAgain);
    EXPECT_GT(PixelsApart(*part, *whole, CopyRounding), 100) << "the rest of the ring appears";
    EXPECT_EQ(PixelsApart(*whole, *wholeDirect, CopyRounding), 0);
    EXPECT_EQ(PixelsApart(*part, *partAgain, 0), 0);
}
