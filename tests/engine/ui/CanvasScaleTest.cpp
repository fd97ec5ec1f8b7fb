// The canvas scale follows the screen's width, its height, or a mix of both.
#include "support/CaseNames.h"
#include "support/SceneFixture.h"

#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

// A screen size in pixels, the match (0 follows the width, 1 the height) and the factor expected
// against a reference of 720 by 1560.
struct ScaleCase {
    int w, h;
    float match, factor;
};

class CanvasScale : public SceneFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, FollowsWidthOrHeight)
{
    auto c = GetParam();
    EXPECT_NEAR(Canvas::ScaleFactorFor({float(c.w), float(c.h)}, {720, 1560}, c.match), c.factor, 1e-4);
}

// The last case has a width ratio of 2 and a height ratio of 1: a half match gives the root of 2,
// not the average 1.5.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{720, 1560, 0, 1}, ScaleCase{360, 780, 1, 0.5f},
                                           ScaleCase{1080, 1920, 0, 1.5f}, ScaleCase{1080, 1920, 1, 1920.0f / 1560.0f},
                                           ScaleCase{1440, 1560, 0.5f, 1.41421356f}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                             // Test names must differ, and 1080 by 1920 comes twice, so the match
                             // is part of the name.
                             return NumberName(info.param.w) + "x" + NumberName(info.param.h) + "Match" + NumberName(info.param.match);
                         });

} // namespace
