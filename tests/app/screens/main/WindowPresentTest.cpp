// A window drawn in memory sends the screen only the rectangles that changed:
// what the screen (an X server of the test's own) shows must still be the
// scene drawn whole, over a scripted run on the main screen, every few frames.
#include "RedrawRunFixture.h"

#include "support/VirtualScreen.h"

namespace {

class WindowPresent : public RedrawRunFixture {
protected:
    static constexpr int Left = 40, Top = 30;

    void OpenFrame() override
    {
        ASSERT_TRUE(screen.IsRunning()) << "Xvfb did not start (scripts/install-deps.sh installs it)";
        engine::ApplicationOptions options;
        options.fixedStep = FrameStep();
        options.windowWidth = int(WindowSize().x);
        options.windowHeight = int(WindowSize().y);
        options.windowPosition = engine::WindowPosition{Left, Top};
        options.drawing = engine::WindowDrawing::Software;
        std::string error;
        ASSERT_TRUE(engine::Application::Open(options, error)) << error;
        ASSERT_TRUE(engine::Application::GetRenderer()->DrawsInMemory());
    }

    void ExpectShowsWholeFrame(const std::string& moment) override
    {
        engine::Renderer& renderer = *engine::Application::GetRenderer();
        auto shown = screen.Read(Left, Top, renderer.Width(), renderer.Height());
        auto whole = engine::Application::Capture();
        ASSERT_TRUE(shown && whole) << moment;
        ExpectSamePixels(*shown, *whole, moment);
    }

    VirtualScreen screen;
};

} // namespace

TEST_F(WindowPresent, ScreenShowsTheWholeRedrawThroughAScriptedRun)
{
    PlayScriptedRun();
    EXPECT_GT(partialFrames, framesRun / 2) << "most frames of the run send only a part";
}
