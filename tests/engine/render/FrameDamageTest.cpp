// Where two frames' pictures differ, and a frame redrawn only there against
// the same frame drawn whole.
#include "engine/render/FrameDamage.h"
#include "engine/render/Renderer.h"
#include "support/CaseNames.h"
#include "support/RenderTestPixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace engine;

namespace {

constexpr int FrameWidth = 160, FrameHeight = 120;

std::shared_ptr<Texture> Pattern(int size)
{
    auto texture = Texture::Create(size, size, "pattern");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->SetPixel(x, y, {float(x) / float(size), float(y) / float(size), float((x * 7 + y * 3) % 5) / 4,
                                     (x + y) % 3 == 0 ? 0.5f : 1.0f});
    return texture;
}

void AddTexturedRect(DrawList& list, const std::shared_ptr<Texture>& texture, float x0, float y0, float x1, float y1,
             Color color = {1, 1, 1, 1})
{
    Vector2 corners[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    list.AddQuad(texture, corners, {0, 0}, {1, 1}, color);
}

// A square of `size` turned by `degrees` about its bottom-left corner, which sits at (x, y).
void AddTurned(DrawList& list, const std::shared_ptr<Texture>& texture, float x, float y, float size, float degrees)
{
    float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    auto at = [&](float u, float v) { return Vector2{x + u * c - v * s, y + u * s + v * c}; };
    Vector2 corners[4] = {at(0, 0), at(0, size), at(size, size), at(size, 0)};
    list.AddQuad(texture, corners, {0, 0}, {1, 1}, {1, 0.9f, 0.3f, 0.8f});
}

// --- where the damage lies

struct DamageCase {
    const char* name;
    std::function<void(DrawList& before, DrawList& after)> build;
    std::vector<Vector2> damaged;   // screen points (y up) that must be redrawn
    std::vector<Vector2> kept;      // and points that must not
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

bool Covers(const std::vector<PixelRect>& rects, Vector2 point)
{
    int x = int(point.x), row = FrameHeight - 1 - int(point.y);
    for (const PixelRect& r : rects)
        if (x >= r.x && x < r.x + r.width && row >= r.y && row < r.y + r.height)
            return true;
    return false;
}

class FrameDamageBetween : public ::testing::TestWithParam<DamageCase> {};

TEST_P(FrameDamageBetween, CoversWhatChangedAndLeavesTheRest)
{
    const DamageCase& c = GetParam();
    DrawList before, after;
    c.build(before, after);
    auto rects = FrameDamage::Between(before.Pieces(), after.Pieces(), FrameWidth, FrameHeight);
    for (Vector2 point : c.damaged)
        EXPECT_TRUE(Covers(rects, point)) << "(" << point.x << ", " << point.y << ") is not redrawn";
    for (Vector2 point : c.kept)
        EXPECT_FALSE(Covers(rects, point)) << "(" << point.x << ", " << point.y << ") is redrawn";
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const PixelRect &a = rects[i], &b = rects[j];
            bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << "rectangles " << i << " and " << j << " overlap";
        }
}

const auto Sprite = Pattern(16);
const auto Other = Pattern(8);

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameDamageBetween,
    ::testing::Values(
        DamageCase{"NothingChanged",
                   [](DrawList& b, DrawList& a) {
                       AddTexturedRect(b, Sprite, 10, 10, 30, 30);
                       AddTexturedRect(a, Sprite, 10, 10, 30, 30);
                   },
                   {},
                   {{20, 20}, {100, 100}}},
        DamageCase{"AQuadMovesBothPlacesAreRedrawn",
                   [](DrawList& b, DrawList& a) {
                       AddTexturedRect(b, nullptr, 0, 0, 160, 120, {0, 0, 0, 1});
                       AddTexturedRect(b, Sprite, 10, 10, 30, 30);
                       AddTexturedRect(a, nullptr, 0, 0, 160, 120, {0, 0, 0, 1});
                       AddTexturedRect(a, Sprite, 100, 70, 120, 90);
                   },
                   {{20, 20}, {110, 80}},
                   {{150, 10}, {10, 110}, {60, 50}}},
        DamageCase{"AQuadAppearsInTheMiddleOfTheList",
                   [](DrawList& b, DrawList& a) {
                       AddTexturedRect(b, Sprite, 10, 10, 30, 30);
                       AddTexturedRect(b, Other, 120, 80, 140, 100);
                       AddTexturedRect(a, Sprite, 10, 10, 30, 30);
                       AddTexturedRect(a, nullptr, 60, 40, 80, 60, {1, 0, 0, 1});
                       AddTexturedRect(a, Other, 120, 80, 140, 100);
                   },
                   {{70, 50}},
                   {{20, 20}, {130, 90}}},
        DamageCase{"TwoOverlappingQuadsSwapOrder",
                   [](DrawList& b, DrawList& a) {
                       AddTexturedRect(b, Sprite, 10, 10, 50, 50);
                       AddTexturedRect(b, Other, 30, 30, 70, 70);
                       AddTexturedRect(a, Other, 30, 30, 70, 70);
                       AddTexturedRect(a, Sprite, 10, 10, 50, 50);
                   },
                   {{40, 40}},
                   {{120, 100}}},
        DamageCase{"ATexturesPixelsChange",
                   [](DrawList& b, DrawList& a) {
                       static auto changing = Pattern(16);
                       AddTexturedRect(b, changing, 10, 10, 30, 30);
                       changing->MarkChanged();
                       AddTexturedRect(a, changing, 10, 10, 30, 30);
                   },
                   {{20, 20}},
                   {{100, 100}}},
        DamageCase{"AColourFades",
                   [](DrawList& b, DrawList& a) {
                       AddTexturedRect(b, Sprite, 10, 10, 30, 30, {1, 1, 1, 1});
                       AddTexturedRect(a, Sprite, 10, 10, 30, 30, {1, 1, 1, 0.5f});
                   },
                   {{20, 20}},
                   {{100, 100}}},
        DamageCase{"AScrolledListStaysInsideItsClip",
                   [](DrawList& b, DrawList& a) {
                       b.SetClip(RectArea{20, 20, 60, 40});
                       a.SetClip(RectArea{20, 20, 60, 40});
                       for (int row = 0; row < 6; ++row) {
                           AddTexturedRect(b, Sprite, 20, float(row * 20), 80, float(row * 20 + 18));
                           AddTexturedRect(a, Sprite, 20, float(row * 20 + 7), 80, float(row * 20 + 25));
                       }
                   },
                   {{50, 40}},
                   {{50, 100}, {50, 5}, {120, 40}}},
        DamageCase{"APieceOffTheFrameDamagesNothing",
                   [](DrawList& b, DrawList& a) {
                       AddTexturedRect(b, Sprite, 10, 10, 30, 30);
                       AddTexturedRect(a, Sprite, 10, 10, 30, 30);
                       AddTexturedRect(a, Sprite, 300, 300, 320, 320);
                   },
                   {},
                   {{20, 20}, {159, 119}}}),
    CaseName{});

// --- a frame redrawn where it changed gives the pixels of a whole redraw

struct RedrawCase {
    const char* name;
    // The frame's list at step 0, 1, 2 ...
    std::function<void(DrawList& list, int step)> build;
    friend void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }
};

class RedrawOnlyWhereChanged : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(RedrawOnlyWhereChanged, GivesThePixelsOfAWholeRedraw)
{
    const RedrawCase& c = GetParam();
    const Color clear{0.1f, 0.2f, 0.3f, 1};
    Renderer kept, whole;
    ASSERT_TRUE(kept.CreateHeadless(FrameWidth, FrameHeight));
    ASSERT_TRUE(whole.CreateHeadless(FrameWidth, FrameHeight));
    int partial = 0;
    for (int step = 0; step < 12; ++step) {
        DrawList list;
        c.build(list, step);
        kept.DrawFrame(list, clear);
        partial += kept.Stats().damaged > 0;
        whole.Invalidate();
        whole.DrawFrame(list, clear);
        auto a = kept.ReadPixels(), b = whole.ReadPixels();
        ASSERT_TRUE(a && b);
        PixelDifference difference = DifferingPixels(*a, *b);
        ASSERT_EQ(difference.count, 0) << "step " << step << ", first at (" << difference.x << ", " << difference.row
                                       << ")";
    }
    EXPECT_GE(partial, 10) << "the steps after the first redraw only a part";
}

const auto Backdrop = Pattern(24);

INSTANTIATE_TEST_SUITE_P(
    Scenes, RedrawOnlyWhereChanged,
    ::testing::Values(
        RedrawCase{"ASpriteSlidesOverStretchedPictures",
                   [](DrawList& list, int step) {
                       AddTexturedRect(list, Backdrop, 0, 0, 160.5f, 119.25f);
                       AddTexturedRect(list, Sprite, 40.25f, 30.75f, 70.5f, 61);
                       AddTexturedRect(list, Other, 10 + 7.3f * float(step), 40.6f, 31 + 7.3f * float(step), 62.1f,
                               {1, 0.5f, 0.5f, 0.9f});
                   }},
        RedrawCase{"ATurnedPictureRisesByWholePixels",
                   [](DrawList& list, int step) {
                       AddTexturedRect(list, Backdrop, 0, 0, 160.5f, 119.25f);
                       AddTurned(list, Sprite, 60, float(10 + 6 * step), 24, 17);
                   }},
        RedrawCase{"AQuadTurnsAboutItsCorner",
                   [](DrawList& list, int step) {
                       AddTexturedRect(list, Backdrop, 0, 0, 160.5f, 119.25f);
                       AddTurned(list, Sprite, 80.4f, 40.7f, 40, -30 + 5.5f * float(step));
                   }},
        RedrawCase{"AClippedListScrolls",
                   [](DrawList& list, int step) {
                       AddTexturedRect(list, Backdrop, 0, 0, 160.5f, 119.25f);
                       list.PushClip({20.5f, 20.5f, 90, 60});
                       for (int row = 0; row < 8; ++row) {
                           float y = float(row * 16) - 3.4f * float(step);
                           AddTexturedRect(list, Sprite, 22, y, 100.5f, y + 14.5f);
                       }
                       list.PopClip();
                   }},
        RedrawCase{"APlainFillChangesColourBeside",
                   [](DrawList& list, int step) {
                       AddTexturedRect(list, Backdrop, 0, 0, 160.5f, 119.25f);
                       AddTexturedRect(list, nullptr, 100, 10, 150, 50, {float(step) / 11, 0.3f, 0.2f, 0.7f});
                   }}),
    CaseName{});

} // namespace
