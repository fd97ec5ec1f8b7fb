/*
 * Checks how an immediate-mode overlay shares the screen and the pointer with the app's own
 * canvas. A small red overlay window lies over a blue full-screen button, and both count their
 * presses, so each input can be traced to the side that got it. Input goes in through InputFeed,
 * frames run through Application, and results are read from captured pixels, the Input state and
 * the counters. Drawing happens when something changed, which the last test checks with the frame
 * counter.
 */
#include "support/SceneFixture.h"
#include "support/RenderTestPixels.h"

#include "engine/app/Application.h"
#include "engine/app/InputFeed.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

#include <imgui.h>

using namespace engine;

namespace {

constexpr int Width = 200, Height = 300;
const Rgba Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

// A red 100 × 60 overlay window at (20, 20) from the top-left, all one button.
class OverlayPanel : public Component {
public:
    // The window is described anew whenever the hook runs; the fixed position and size keep it in
    // the same place. The zero padding lets the button begin at the window's corner and fill it.
    // The two pushes must be matched by the two pops, or the style would leak into later windows.
    void OnImmediateGui() override
    {
        ImGui::SetNextWindowPos({20, 20});
        ImGui::SetNextWindowSize({100, 60});
        ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(1, 0, 0, 1));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
        // InvisibleButton returns true in the frame where a press that began on it is released
        // over it, so this counts whole clicks.
        if (ImGui::InvisibleButton("Press", {100, 60}))
            ++presses;
        ImGui::End();
        ImGui::PopStyleVar();
        ImGui::PopStyleColor();
    }
    int presses = 0;
};

} // namespace

// The app under the overlay: a blue full-screen button.
class ImmediateGuiTest : public SceneFixture {
protected:
    // The application is opened before the canvas is built. The final frame lays out the overlay's
    // window once, so that it exists when a test sends its first input.
    void SetUp() override
    {
        SceneFixture::SetUp();
        PointerEvents::Reset();
        ASSERT_NO_FATAL_FAILURE(OpenHeadless(Width, Height));
        ASSERT_TRUE(ImmediateGui::IsOpen());
        SceneObject* canvas = MakeCanvas();
        SceneObject* back = canvas->CreateChild("Back");
        AddRect(back, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        back->AddComponent<Image>()->SetColor({0, 0, 1, 1});
        back->AddComponent<Button>()->AddClickListener([this] { ++appClicks; });
        overlay = Scene::Create("Diagnostics")->AddComponent<OverlayPanel>();
        Application::RunFrame();
    }
    void TearDown() override
    {
        // The application closes while the scene still exists; the base class clears up
        // afterwards.
        Application::Close();
        SceneFixture::TearDown();
    }

    // Pixels, y up, as the window and scripts give them.
    static Vector2 FromTop(float x, float y) { return {x, float(Height) - y}; }

    // Press and release are sent with no frame between them, so Input can be read directly
    // afterwards for what the app was given.
    void Click(Vector2 at)
    {
        InputFeed::PointerDown(at);
        InputFeed::PointerUp(at);
    }

    OverlayPanel* overlay = nullptr;
    int appClicks = 0;
};

TEST_F(ImmediateGuiTest, DrawsOverTheCanvasesInAHeadlessRun)
{
    Application::RunFrame();
    auto frame = Application::Capture();
    ASSERT_TRUE(frame);
    // The captured picture is addressed from the top: (70, 50) lies in the window, which spans 20
    // to 120 across and 20 to 80 down, and (150, 250) lies outside it.
    EXPECT_TRUE(PixelAt(*frame, 70, 50).Near(Red)) << PixelAt(*frame, 70, 50);
    EXPECT_TRUE(PixelAt(*frame, 150, 250).Near(Blue)) << "the app around it: " << PixelAt(*frame, 150, 250);

    overlay->SetEnabled(false);
    Application::RunFrame();
    frame = Application::Capture();
    EXPECT_TRUE(PixelAt(*frame, 70, 50).Near(Blue)) << "no hook, no overlay: " << PixelAt(*frame, 70, 50);
}

TEST_F(ImmediateGuiTest, KeepsThePressesOnItsWindowsAndLeavesTheRest)
{
    Click(FromTop(70, 50));
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "the app does not see the overlay's press";
    // Dear ImGui by default takes a press and a release that were queued together in separate
    // frames, so one frame would be too few for the click to count.
    Application::RunFrame();
    Application::RunFrame();
    EXPECT_EQ(overlay->presses, 1);
    EXPECT_EQ(appClicks, 0);

    Click(FromTop(150, 250));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Application::RunFrame();
    Application::RunFrame();
    EXPECT_EQ(appClicks, 1);
    EXPECT_EQ(overlay->presses, 1);
}

TEST_F(ImmediateGuiTest, APressThatStartsOnTheOverlayStaysWithItUntilReleased)
{
    InputFeed::PointerDown(FromTop(70, 50));
    Application::RunFrame();
    // The release happens over the app's button, but the press began on the overlay. The side that
    // got the press also gets the release, so the app never sees half a click.
    InputFeed::PointerMove(FromTop(150, 250));
    InputFeed::PointerUp(FromTop(150, 250));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Application::RunFrame();
    EXPECT_EQ(appClicks, 0);
    EXPECT_EQ(overlay->presses, 0) << "released away from its button";
}

TEST_F(ImmediateGuiTest, KeepsTheWheelOverItsWindows)
{
    // The wheel has no press to tie it to a side; the pointer's position decides for each event.
    // The amount held back here does not turn up in the later delta either.
    InputFeed::Wheel(FromTop(70, 50), {0, -2});
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));
    InputFeed::Wheel(FromTop(150, 250), {0, -2});
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, -2}));
}

TEST_F(ImmediateGuiTest, AnUnchangingOverlayIsNotRedrawn)
{
    // The first five frames let the overlay settle, so the count taken afterwards holds no drawing
    // left over from opening.
    for (int i = 0; i < 5; ++i)
        Application::RunFrame();
    long drawn = Application::FramesDrawn();
    for (int i = 0; i < 5; ++i)
        Application::RunFrame();
    EXPECT_EQ(Application::FramesDrawn(), drawn);
    overlay->SetEnabled(false);
    Application::RunFrame();
    EXPECT_EQ(Application::FramesDrawn(), drawn + 1) << "its going is a change";
}
