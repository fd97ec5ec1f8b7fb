// What an opaque picture surely paints over whole: its opaque parts, its
// colour's alpha, its clip.
#include "engine/render/OpaqueCover.h"
#include "engine/render/Renderer.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <optional>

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
