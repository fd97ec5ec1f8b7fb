// Where two frames' pictures differ.
#include "engine/render/DamageFrame.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Renderer.h"
#include "support/CaseNames.h"
#include "support/RenderTestPixels.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace engine;

namespace {

struct DamageCase {
    const char* name;
    // Fills both lists; the cases name these parameters b and a, for before and after.
    std::function<void(DrawList& before, DrawList& after)> build;
    std::vector<Vector2> damaged;   // screen points (y up) that must be redrawn
    std::vector<Vector2> kept;      // and points that must not
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // the object's raw bytes.
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

// Tells whether a screen point lies in one of the rectangles. Their right and bottom edges are
// outside, so x 10 with width 20 takes in columns 10 to 29.
bool Covers(const std::vector<PixelRect>& rects, Vector2 point)
{
    // Screen points count y upwards and the rectangles count rows downwards, so y is turned over:
    // in a frame 120 high, y 20 is row 99.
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
    // The damage is worked out from the pieces of the two lists alone; nothing is drawn in this
    // test.
    auto rects = FrameDamage::Between(before.Pieces(), after.Pieces(), FrameWidth, FrameHeight);
    for (Vector2 point : c.damaged)
        EXPECT_TRUE(Covers(rects, point)) << "(" << point.x << ", " << point.y << ") is not redrawn";
    for (Vector2 point : c.kept)
        EXPECT_FALSE(Covers(rects, point)) << "(" << point.x << ", " << point.y << ") is redrawn";
    // Each pair is compared once. Two rectangles are apart when one ends at or before the start of
    // the other on either axis, so touching edges are allowed; an overlap would list the shared
    // pixels twice.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const PixelRect &a = rects[i], &b = rects[j];
            bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << "rectangles " << i << " and " << j << " overlap";
        }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameDamageBetween,
    ::testing::Values(
        DamageCase{"NothingChanged",
                   [](DrawList& b, DrawList& a) {
                       AddTexturedRect(b, Picture, 10, 10, 30, 30);
                       AddTexturedRect(a, Picture, 10, 10, 30, 30);
                   },
                   {},
                   {{20, 20}, {100, 100}}},
        DamageCase{"AQuadMovesBothPlacesAreRedrawn",
                   [](DrawList& b, DrawList& a) {
                       // The same black background lies under both lists and must bring no damage
                       // of its own. The kept point (60, 50) lies between the old and the new
                       // place, so one rectangle around both would fail.
                       AddTexturedRect(b, nullptr, 0, 0, 160, 120, {0, 0, 0, 1});
                       AddTexturedRect(b, Picture, 10, 10, 30, 30);
                       AddTexturedRect(a, nullptr, 0, 0, 160, 120, {0, 0, 0, 1});
                       AddTexturedRect(a, Picture, 100, 70, 120, 90);
                   },
                   {{20, 20}, {110, 80}},
                   {{150, 10}, {10, 110}, {60, 50}}},
        DamageCase{"AQuadAppearsInTheMiddleOfTheList",
                   [](DrawList& b, DrawList& a) {
                       AddTexturedRect(b, Picture, 10, 10, 30, 30);
                       AddTexturedRect(b, OtherPicture, 120, 80, 140, 100);
                       AddTexturedRect(a, Picture, 10, 10, 30, 30);
                       // The new quad pushes OtherPicture from second to third place. Comparing
                       // the lists position by position would mark it as changed, yet (130, 90)
                       // must be kept.
                       AddTexturedRect(a, nullptr, 60, 40, 80, 60, {1, 0, 0, 1});
                       AddTexturedRect(a, OtherPicture, 120, 80, 140, 100);
                   },
                   {{70, 50}},
                   {{20, 20}, {130, 90}}},
        DamageCase{"TwoOverlappingQuadsSwapOrder",
                   [](DrawList& b, DrawList& a) {
                       AddTexturedRect(b, Picture, 10, 10, 50, 50);
                       AddTexturedRect(b, OtherPicture, 30, 30, 70, 70);
                       // Both quads stay where they were and only their order changes. They
                       // overlap from 30 to 50 on both axes, and there a different picture is now
                       // on top, so (40, 40) must be redrawn.
                       AddTexturedRect(a, OtherPicture, 30, 30, 70, 70);
                       AddTexturedRect(a, Picture, 10, 10, 50, 50);
                   },
                   {{40, 40}},
                   {{120, 100}}},
        DamageCase{"ATexturesPixelsChange",
                   [](DrawList& b, DrawList& a) {
                       static auto changing = Pattern(16);
                       AddTexturedRect(b, changing, 10, 10, 30, 30);
                       // Both lists use one texture at one place, and the change falls between the
                       // two draws. Pieces are read only after build returns, so the difference
                       // shows only if each list keeps the texture's state from when its quad was
                       // added.
                       changing->MarkChanged();
                       AddTexturedRect(a, changing, 10, 10, 30, 30);
                   },
                   {{20, 20}},
                   {{100, 100}}},
        DamageCase{"AColourFades",
                   [](DrawList& b, DrawList& a) {
                       AddTexturedRect(b, Picture, 10, 10, 30, 30, {1, 1, 1, 1});
                       // Only the alpha differs, 1 against 0.5; place and texture are the same.
                       AddTexturedRect(a, Picture, 10, 10, 30, 30, {1, 1, 1, 0.5f});
                   },
                   {{20, 20}},
                   {{100, 100}}},
        DamageCase{"AScrolledListStaysInsideItsClip",
                   [](DrawList& b, DrawList& a) {
                       // The clip spans x 20 to 80 and y 20 to 60. The rows move up by 7 and reach
                       // beyond it on both sides: (50, 100) and (50, 5) lie on rows that moved but
                       // outside the clip, so they must be kept.
                       b.SetClip(RectArea{20, 20, 60, 40});
                       a.SetClip(RectArea{20, 20, 60, 40});
                       for (int row = 0; row < 6; ++row) {
                           AddTexturedRect(b, Picture, 20, float(row * 20), 80, float(row * 20 + 18));
                           AddTexturedRect(a, Picture, 20, float(row * 20 + 7), 80, float(row * 20 + 25));
                       }
                   },
                   {{50, 40}},
                   {{50, 100}, {50, 5}, {120, 40}}},
        DamageCase{"APieceOffTheFrameDamagesNothing",
                   [](DrawList& b, DrawList& a) {
                       AddTexturedRect(b, Picture, 10, 10, 30, 30);
                       AddTexturedRect(a, Picture, 10, 10, 30, 30);
                       // The extra quad lies wholly beyond the 160 x 120 frame. The kept point
                       // (159, 119) is the frame's nearest corner, which would be hit if the
                       // quad's area were pushed back to the edge instead of dropped.
                       AddTexturedRect(a, Picture, 300, 300, 320, 320);
                   },
                   {},
                   {{20, 20}, {159, 119}}}),
    CaseName{});

} // namespace
