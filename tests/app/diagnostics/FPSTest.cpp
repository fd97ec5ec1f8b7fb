// The diagnostics overlay: the measured rate and its text, the log it keeps
// (capped, coloured by severity, only while enabled), and the "Log" toggle
// that shows the list, drawing only the lines in view.
#include "support/AppFixture.h"
#include "support/CaseNames.h"

#include "app/diagnostics/FPS.h"
#include "engine/app/Application.h"
#include "engine/app/InputFeed.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/ImmediateGui.h"

namespace {

// Each test gets its own fixture object and so a fresh overlay, with an empty log and no rate
// measured yet.
class FPSFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        overlay = engine::Scene::Create("Diagnostics")->AddComponent<FPS>();
    }
    FPS* overlay = nullptr;
};

// With the headless frame open, so the overlay's frames are drawn.
class FPSDrawn : public FPSFixture {
protected:
    static constexpr int Width = 360, Height = 780;
    void SetUp() override
    {
        FPSFixture::SetUp();
        // A fatal failure inside a helper only returns from that helper; the wrapper makes it end
        // this SetUp too, before the overlay is used without a frame.
        ASSERT_NO_FATAL_FAILURE(OpenHeadless(Width, Height));
        ASSERT_TRUE(engine::ImmediateGui::IsOpen());
        overlay->SetEnabled(false);
        overlay->SetEnabled(true);   // its rectangles follow the frame just opened
        SetFrameWork(DrawnFrame);
        Frame();
    }
    void TearDown() override
    {
        // The application closes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        engine::Application::Close();
        FPSFixture::TearDown();
    }
    // A click at (x, y) pixels from the top-left, as the window delivers it.
    void ClickFromTop(float x, float y)
    {
        // Input counts y from the bottom while the overlay's layout counts from the top: 66 pixels
        // down in a window 780 high becomes 714.
        const engine::Vector2 at{x, float(Height) - y};
        engine::InputFeed::PointerMove(at);
        // Move, press and release each get a frame of their own, so the interface sees them as
        // separate steps of one click.
        Frame();
        engine::InputFeed::PointerDown(at);
        Frame();
        engine::InputFeed::PointerUp(at);
        Frame();
    }
};

} // namespace

// 29 frames of 1/60 second make about 0.483 seconds, just short of the first half-second, so rate
// and text keep their starting values.
TEST_F(FPSFixture, ShowsNothingMeasuredBeforeTheFirstHalfSecondEnds)
{
    Frames(29, 1.0f / 60);
    EXPECT_EQ(overlay->Fps(), 0);
    EXPECT_EQ(overlay->FpsText(), "FPS:0.00");
}

TEST_F(FPSFixture, ShowsAboutSixtyFromTheSecondHalfSecondOnAtSixtyFramesASecond)
{
    Seconds(0.55, 1.0f / 60);
    EXPECT_NEAR(overlay->Fps(), 60, 0.05f);
    EXPECT_EQ(overlay->FpsText(), "FPS:60.00");
    Seconds(1.0, 1.0f / 60);
    EXPECT_NEAR(overlay->Fps(), 60, 0.05f);
    // The slower frames run for longer than one measuring period, so the last reading no longer
    // mixes in frames from the faster stretch.
    Seconds(1.5, 1.0f / 30);
    EXPECT_NEAR(overlay->Fps(), 30, 0.05f) << "the rate follows the frames";
}

TEST_F(FPSFixture, KeepsTheNewestThousandLines)
{
    for (int i = 1; i <= 1001; ++i)
        engine::Log::Error("line " + std::to_string(i));
    ASSERT_EQ(overlay->LogList().size(), FPS::MaxLogLines);
    EXPECT_EQ(overlay->LogList().front().log, "line 2");
    EXPECT_EQ(overlay->LogList().back().log, "line 1001");
}

// Switching the overlay off stops the capture but does not clear the list, so "heard" is still the
// first entry after it is switched on again.
TEST_F(FPSFixture, CapturesOnlyWhileEnabled)
{
    engine::Log::Error("heard");
    overlay->SetEnabled(false);
    engine::Log::Error("not heard");
    overlay->SetEnabled(true);
    engine::Log::Warning("heard again");
    ASSERT_EQ(overlay->LogList().size(), 2u);
    EXPECT_EQ(overlay->LogList()[0].log, "heard");
    EXPECT_EQ(overlay->LogList()[1].log, "heard again");
    EXPECT_EQ(overlay->LogList()[1].logType, engine::LogType::Warning);
}

namespace {

struct SeverityCase {
    std::string name;
    engine::LogType type;
    engine::Color color;
};

class FPSSeverity : public ::testing::TestWithParam<SeverityCase> {};

} // namespace

TEST_P(FPSSeverity, HasItsOwnColour)
{
    EXPECT_EQ(FPS::SeverityColor(GetParam().type), GetParam().color);
}

// Error, Assert and Exception share one red; only Log and Warning have a colour to themselves.
INSTANTIATE_TEST_SUITE_P(Severities, FPSSeverity,
                         ::testing::Values(SeverityCase{"Log", engine::LogType::Log, {0, 0, 1, 1}},
                                           SeverityCase{"Warning", engine::LogType::Warning, {1, 235 / 255.0f, 4 / 255.0f, 1}},
                                           SeverityCase{"Error", engine::LogType::Error, {1, 0, 0, 1}},
                                           SeverityCase{"Assert", engine::LogType::Assert, {1, 0, 0, 1}},
                                           SeverityCase{"Exception", engine::LogType::Exception, {1, 0, 0, 1}}),
                         CaseName());

TEST_F(FPSDrawn, TheLogToggleShowsTheListDrawingOnlyTheLinesInView)
{
    for (int i = 0; i < 1000; ++i)
        engine::Log::Error("line " + std::to_string(i));
    Frame();
    EXPECT_FALSE(overlay->IsShowLog());
    // The thousand lines are already kept here, so the zero comes from the hidden list and not
    // from an empty log.
    EXPECT_EQ(overlay->DrawnLogLines(), 0);
    // The check box sits at the toggle rectangle's top-left, inside its padding.
    ClickFromTop(Width / 2 + 16, 50 + 16);
    ASSERT_TRUE(overlay->IsShowLog()) << "the click on \"Log\" switched it on";
    // The bounds are loose on purpose of layout: the exact count follows from line height and list
    // height, and the test only needs more than a few and far fewer than the thousand kept.
    EXPECT_GT(overlay->DrawnLogLines(), 5);
    EXPECT_LT(overlay->DrawnLogLines(), 100) << "a screenful, not the thousand";
    ClickFromTop(Width / 2 + 16, 50 + 16);
    EXPECT_FALSE(overlay->IsShowLog());
    EXPECT_EQ(overlay->DrawnLogLines(), 0);
}
