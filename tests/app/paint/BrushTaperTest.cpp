// The brush's width against the pointer's speed: full when slow, thinnest
// when fast, smooth between, and eased from frame to frame.
#include "app/paint/BrushTaper.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

// A pointer speed in brush widths per second and the share of the full brush width expected at it.
struct SpeedCase {
    std::string name;
    float widthsPerSecond;
    float share;
};

class BrushTaperSpeeds : public ::testing::TestWithParam<SpeedCase> {};

} // namespace

TEST_P(BrushTaperSpeeds, TheShareFollowsTheSpeed)
{
    EXPECT_NEAR(BrushTaper::ShareAt(GetParam().widthsPerSecond), GetParam().share, 0.01f);
}

// The expected values are built from BrushTaper's own constants, so the table follows when they
// are tuned. The half-way row needs the curve to pass through the mean of its two end shares at
// the middle speed.
INSTANTIATE_TEST_SUITE_P(Speeds, BrushTaperSpeeds,
                         ::testing::Values(SpeedCase{"AtRest", 0, 1}, SpeedCase{"Slow", BrushTaper::SlowWidths, 1},
                                           SpeedCase{"HalfWay", (BrushTaper::SlowWidths + BrushTaper::FastWidths) / 2,
                                                     (1 + BrushTaper::ThinnestShare) / 2},
                                           SpeedCase{"Fast", BrushTaper::FastWidths, BrushTaper::ThinnestShare},
                                           SpeedCase{"FarBeyondFast", 10 * BrushTaper::FastWidths, BrushTaper::ThinnestShare}),
                         CaseName());

TEST(BrushTaper, ThinsSteadilyAsTheSpeedRises)
{
    // Starts above the full share of 1, so the first comparison has nothing to fail against. Equal
    // neighbours are allowed, since the curve is flat at both ends.
    float last = 2;
    for (float speed = 0; speed <= 100; speed += 2) {
        const float share = BrushTaper::ShareAt(speed);
        EXPECT_LE(share, last) << "at " << speed;
        last = share;
    }
}

TEST(BrushTaper, EasesTowardTheSpeedsShareWithoutAJump)
{
    BrushTaper taper;
    taper.StartStroke();
    // Follow keeps the eased share between calls, unlike ShareAt, so a single frame of 1/90 second
    // moves it only part of the way.
    const float afterOneFrame = taper.Follow(BrushTaper::FastWidths * 2, 1 / 90.0f);
    EXPECT_GT(afterOneFrame, 0.85f) << "one frame of a sudden dash thins the brush a little";
    EXPECT_LT(afterOneFrame, 1);
    EXPECT_EQ(taper.Follow(BrushTaper::FastWidths * 2, 0), afterOneFrame) << "no time, no change";
    // Ninety more frames make one second in all, by which time the share has to be within 0.01 of
    // the thinnest.
    for (int frame = 0; frame < 90; ++frame)
        taper.Follow(BrushTaper::FastWidths * 2, 1 / 90.0f);
    EXPECT_NEAR(taper.Share(), BrushTaper::ThinnestShare, 0.01f);
    taper.StartStroke();
    EXPECT_EQ(taper.Share(), 1) << "a new stroke starts full";
}
