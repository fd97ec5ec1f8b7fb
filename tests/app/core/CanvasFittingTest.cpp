// The canvas match and aspect ratio chosen for a screen size.
#include "support/CaseNames.h"

#include "app/core/Common.h"

#include <cmath>

// One screen size with the expected results. The ratio is height/width over 1920/1080, or its
// inverse on wider screens: 1080x2400 gives 2.2222/1.7778 = 1.25.
struct FitCase {
    int width, height;
    float match, aspectRatio;
};

class CanvasFitting : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFitting, MatchAndAspectRatio)
{
    FitCase c = GetParam();
    // Must run before the next line, because this call also sets the static AspectRatio that is
    // checked there.
    EXPECT_EQ(Common::CanvasMatchFor(c.width, c.height), c.match);
    EXPECT_NEAR(Common::AspectRatio, c.aspectRatio, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasFitting,
                         ::testing::Values(FitCase{1080, 1920, 1, 1}, FitCase{1080, 2400, 0, 1.25f},
                                           FitCase{1536, 2048, 1, 1.33333f}, FitCase{405, 877, 0, 1.21806f}),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return NumberName(info.param.width) + "x" + NumberName(info.param.height);
                         });
