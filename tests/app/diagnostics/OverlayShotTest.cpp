// The diagnostics overlay over the main screen, drawn headless in the desktop
// window's size: F12 shows the rate, a click on "Log" the list; checked by
// pixels and written as a picture when asked for (support/Screenshots.h).
#include "app/screens/main/MainScreenFixture.h"

#include "support/RenderTestPixels.h"
#include "support/Screenshots.h"

#include "app/diagnostics/FPS.h"
#include "engine/app/InputFeed.h"

namespace {

class OverlayShot : public MainScreenFixture {
protected:
    engine::Vector2 WindowSize() const override { return {405, 877}; }
    bool DrawsFrames() const override { return true; }
};

} // namespace

TEST_F(OverlayShot, TheRateInRedAndTheLogListOverTheMainScreen)
{
    PressKey(engine::Key::F12);
    auto* overlay = engine::Scene::Find("Game/Diagnostics")->GetComponent<FPS>();
    ASSERT_TRUE(overlay->Enabled());
    engine::Log::Info("a plain line, in blue");
    engine::Log::Warning("a warning, in yellow");
    engine::Log::Error("an error, in red");
    const engine::Vector2 toggle{405 / 2 + 16, 877 - (50 + 16)};
    InNextFrame([toggle] { engine::InputFeed::PointerMove(toggle); });
    Frame();
    InNextFrame([toggle] { engine::InputFeed::PointerDown(toggle); });
    Frame();
    InNextFrame([toggle] { engine::InputFeed::PointerUp(toggle); });
    Frame();
    ASSERT_TRUE(overlay->IsShowLog());
    Seconds(0.6);
    auto frame = engine::Application::Capture();
    ASSERT_TRUE(frame);
    Screenshots::Save(*frame, "diagnostics-overlay");
    // Somewhere on the rate's line there is pure red text.
    int red = 0;
    for (int row = 100; row < 130; ++row)
        for (int x = 405 / 2; x < 405 / 2 + 150; ++x) {
            Rgba c = PixelAt(*frame, x, row);
            red += c.r > 200 && c.g < 60 && c.b < 60;
        }
    EXPECT_GT(red, 10);
    EXPECT_EQ(overlay->DrawnLogLines(), 3) << "the three lines written since F12";
}
