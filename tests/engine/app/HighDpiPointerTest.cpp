// On a high-DPI display the drawable has more pixels than the window has
// points: pointer positions come in points and must land on the same spot of
// the picture, in screen space (pixels, y up).
#include "engine/app/WindowEvents.h"
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Screen;
using engine::Vector2;
using engine::WindowEvents;

struct PointerCase {
    const char* name;
    int drawableWidth, drawableHeight;   // pixels
    Vector2 window;                      // points
    Vector2 point;                       // points, y down
    Vector2 screen;                      // pixels, y up
};

class HighDpiPointer : public ::testing::TestWithParam<PointerCase> {
protected:
    void TearDown() override { Screen::Set(405, 877, 96); }
};

TEST_P(HighDpiPointer, LandsOnTheSameSpot)
{
    const PointerCase& c = GetParam();
    Screen::Set(c.drawableWidth, c.drawableHeight, 96);
    Vector2 at = WindowEvents::PointToScreen(c.point, c.window);
    EXPECT_FLOAT_EQ(at.x, c.screen.x);
    EXPECT_FLOAT_EQ(at.y, c.screen.y);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, HighDpiPointer,
    ::testing::Values(PointerCase{"OneToOne", 405, 877, {405, 877}, {100, 200}, {100, 677}},
                      PointerCase{"TwiceAsManyPixels", 810, 1754, {405, 877}, {100, 200}, {200, 1354}},
                      PointerCase{"OneAndAHalf", 600, 1200, {400, 800}, {400, 0}, {600, 1200}},
                      PointerCase{"BottomLeftCorner", 810, 1754, {405, 877}, {0, 877}, {0, 0}}),
    [](const ::testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.name); });

} // namespace
