// The frame kept between frames, where only the changed rectangles are
// redrawn, against the same scene drawn whole: over a scripted run on the
// main screen, every few frames, pixel for pixel.
#include "RedrawRunFixture.h"

namespace {

class PartialRedraw : public RedrawRunFixture {
protected:
    void ExpectShowsWholeFrame(const std::string& moment) override
    {
        auto kept = engine::Application::GetRenderer()->ReadPixels();
        auto whole = engine::Application::Capture();
        ASSERT_TRUE(kept && whole) << moment;
        ExpectSamePixels(*kept, *whole, moment);
    }
};

} // namespace

TEST_F(PartialRedraw, KeepsThePixelsOfAWholeRedrawThroughAScriptedRun)
{
    PlayScriptedRun();
    EXPECT_GT(partialFrames, framesRun / 2) << "most frames of the run redraw only a part";
}
