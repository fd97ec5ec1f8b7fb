// A frame redrawn only where it changed gives the pixels of the same frame drawn whole.
#include "engine/render/DamageFrame.h"
#include "engine/render/Renderer.h"
#include "support/CaseNames.h"
#include "support/RenderTestPixels.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

// One scene for both renderers. `build` must depend on the step alone, since its list is drawn by
// each of them and any other input would show up as a false difference.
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
    // `kept` carries its pixels from step to step and repaints only the damage, while `whole` is
    // invalidated before each frame and serves as the reference.
    Renderer kept, whole;
    ASSERT_TRUE(kept.CreateHeadless(FrameWidth, FrameHeight));
    ASSERT_TRUE(whole.CreateHeadless(FrameWidth, FrameHeight));
    int partial = 0;
    for (int step = 0; step < 12; ++step) {
        DrawList list;
        c.build(list, step);
        kept.DrawFrame(list, clear);
        // Counts the steps in which `kept` reports damage, so that the test cannot pass by
        // redrawing whole frames throughout.
        partial += kept.Stats().damaged > 0;
        whole.Invalidate();
        whole.DrawFrame(list, clear);
        auto a = kept.ReadPixels(), b = whole.ReadPixels();
        ASSERT_TRUE(a && b);
        PixelDifference difference = DifferingPixels(*a, *b);
        // Stops at the first bad step, because wrong pixels left in `kept` could carry over into
        // the steps after it.
        ASSERT_EQ(difference.count, 0) << "step " << step << ", first at (" << difference.x << ", " << difference.row
                                       << ")";
    }
    // Step 0 has no earlier frame to build on, which leaves 11 steps, and one of those may still
    // be drawn whole.
    EXPECT_GE(partial, 10) << "the steps after the first redraw only a part";
}

// Shared by all steps, so the backdrop quad is the same in each list and only the moving part
// differs.
const auto Backdrop = Pattern(24);

INSTANTIATE_TEST_SUITE_P(
    Scenes, RedrawOnlyWhereChanged,
    ::testing::Values(
        RedrawCase{"ASpriteSlidesOverStretchedPictures",
                   [](DrawList& list, int step) {
                       AddTexturedRect(list, Backdrop, 0, 0, 160.5f, 119.25f);
                       AddTexturedRect(list, Picture, 40.25f, 30.75f, 70.5f, 61);
                       // Goes from x 10 to 90.3 in steps of 7.3, overlapping the still picture at
                       // 40.25..70.5 in steps 2 to 8. The fractional edges make a wrongly rounded
                       // damage border show.
                       AddTexturedRect(list, OtherPicture, 10 + 7.3f * float(step), 40.6f, 31 + 7.3f * float(step), 62.1f,
                               {1, 0.5f, 0.5f, 0.9f});
                   }},
        RedrawCase{"ATurnedPictureRisesByWholePixels",
                   [](DrawList& list, int step) {
                       AddTexturedRect(list, Backdrop, 0, 0, 160.5f, 119.25f);
                       // Moves by 6 whole pixels a step, so the turned shape meets the pixel grid
                       // in the same way each time.
                       AddTurned(list, Picture, 60, float(10 + 6 * step), 24, 17);
                   }},
        RedrawCase{"AQuadTurnsAboutItsCorner",
                   [](DrawList& list, int step) {
                       AddTexturedRect(list, Backdrop, 0, 0, 160.5f, 119.25f);
                       // Turns from -30 to 30.5 degrees, so the area it covers changes shape as
                       // well as place.
                       AddTurned(list, Picture, 80.4f, 40.7f, 40, -30 + 5.5f * float(step));
                   }},
        RedrawCase{"AClippedListScrolls",
                   [](DrawList& list, int step) {
                       AddTexturedRect(list, Backdrop, 0, 0, 160.5f, 119.25f);
                       list.PushClip({20.5f, 20.5f, 90, 60});
                       for (int row = 0; row < 8; ++row) {
                           // Rows are 16 apart and 14.5 tall, leaving gaps of 1.5 that scroll too.
                           // The clip spans y 20.5..80.5: row 6, starting at 96, first reaches
                           // into it at step 5, where y is 79.
                           float y = float(row * 16) - 3.4f * float(step);
                           AddTexturedRect(list, Picture, 22, y, 100.5f, y + 14.5f);
                       }
                       list.PopClip();
                   }},
        RedrawCase{"APlainFillChangesColourBeside",
                   [](DrawList& list, int step) {
                       AddTexturedRect(list, Backdrop, 0, 0, 160.5f, 119.25f);
                       // Only the colour changes, with red going from 0 to 1. At 0.7 opacity the
                       // backdrop has to be repainted beneath it, or the new fill would blend over
                       // the old one.
                       AddTexturedRect(list, nullptr, 100, 10, 150, 50, {float(step) / 11, 0.3f, 0.2f, 0.7f});
                   }}),
    CaseName{});

} // namespace
