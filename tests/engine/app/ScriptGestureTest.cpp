/*
 * Plays gesture scripts through the application's own frame loop and reads their effect from the
 * scene. Run parses the text, then calls Application::RunFrame, which steps the script through the
 * frame driver set in SetUp, until the script finishes or the application asks to quit. The
 * results are the content's scroll position, a click count per row and the frames counted by
 * HoldCounter. The last part feeds faulty lines to the parser alone, with no frame loop.
 */
#include "support/SceneFixture.h"

#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/widgets/ScrollArea.h"

#include <array>
#include <string>

using namespace engine;

namespace {

// Counts the frames the primary button is held and the releases it sees.
class HoldCounter : public Component {
public:
    void Update() override
    {
        heldFrames += Input::GetMouseButton(0) ? 1 : 0;
        // The release edge lasts one frame, so this counts releases, whereas heldFrames counts
        // frames.
        releases += Input::GetMouseButtonUp(0) ? 1 : 0;
    }
    int heldFrames = 0;
    int releases = 0;
};

} // namespace

// The real frame loop headless on a half-size screen (design 720 × 1560 at
// 360 × 780): a "List" scroll area with five rows, each with a "SoundBtn",
// and a "Pad" below it.
class ScriptGestureTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        PointerEvents::Reset();
        // A fatal failure inside a called function returns from that function alone; the wrapper
        // makes SetUp stop as well, before it builds a scene without a screen.
        ASSERT_NO_FATAL_FAILURE(OpenHeadless(360, 780));
        SceneObject* canvas = MakeCanvas();
        SceneObject* list = canvas->CreateChild("List");
        AddRect(list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {600, 800});
        list->AddComponent<Image>();
        area = list->AddComponent<ScrollArea>();
        area->SetMovement(ScrollMovement::Clamped);
        // Without inertia the content stays where a gesture leaves it, so its position can be
        // compared closely. Content of 3000 in a view of 800 can travel 2200, which keeps the 300
        // unit drag clear of the clamp.
        area->SetInertia(false);
        SceneObject* content = list->CreateChild("Content");
        AddRect(content, {0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 3000})->SetPivot({0.5f, 1});
        area->SetContent(content->Rect());
        for (int k = 0; k < 5; ++k) {
            SceneObject* row = content->CreateChild("Row");
            // Rows hang from the top of the content, 150 apart and 140 high. The last one ends at
            // 4 * 150 + 140 = 740, inside the 800 high view, so all five buttons can be clicked
            // without scrolling.
            AddRect(row, {0.5f, 1}, {0.5f, 1}, {0, -150.0f * float(k)}, {600, 140})->SetPivot({0.5f, 1});
            SceneObject* button = row->CreateChild("SoundBtn");
            AddRect(button, {0, 0}, {1, 1}, {0, 0}, {0, 0});
            button->AddComponent<Image>();
            // k is captured by value so that each listener keeps its own row number after the loop
            // has moved on.
            button->AddComponent<Button>()->AddClickListener([this, k] { ++clicks[k]; });
        }
        SceneObject* pad = canvas->CreateChild("Pad");
        AddRect(pad, {0.5f, 0}, {0.5f, 0}, {0, 150}, {300, 200});
        pad->AddComponent<Image>();
        counter = pad->AddComponent<HoldCounter>();
        Application::SetFrameDriver(&ScriptRunner::Step);
    }
    void TearDown() override
    {
        // The driver is static state and would otherwise stay set after this test.
        Application::SetFrameDriver(nullptr);
        Application::Close();
        SceneFixture::TearDown();
    }

    // Frames until the script has run out (or the run was stopped).
    int Run(const std::string& script)
    {
        std::string error;
        EXPECT_TRUE(ScriptRunner::Parse(script, "test", error)) << error;
        // The limit turns a script that never finishes into a result of -1 instead of a hanging
        // test.
        for (int frame = 1; frame <= 2000; ++frame) {
            Application::RunFrame();
            if (ScriptRunner::Finished() || Application::QuitRequested())
                return frame;
        }
        return -1;
    }

    // Zero with the top of the content in view, growing as the list scrolls down.
    float ContentY() const { return area->Content()->AnchoredPosition().y; }

    ScrollArea* area = nullptr;
    HoldCounter* counter = nullptr;
    std::array<int, 5> clicks{};
};

TEST_F(ScriptGestureTest, DragMovesByDesignPixelsOverItsSeconds)
{
    int frames = Run("drag List 0 300 0.2\n");
    EXPECT_NEAR(ContentY(), 300, 1e-3) << "300 design units are 150 pixels on this screen";
    EXPECT_GE(frames, 18) << "0.2 s at 90 frames a second";
    // 0.2 * 90 is 18 frames of movement; the upper bound leaves room for three more around it.
    EXPECT_LE(frames, 21);
    EXPECT_EQ(clicks, (std::array<int, 5>{})) << "a drag over a button is no click";
}

TEST_F(ScriptGestureTest, ClickTakesTheKthActiveMatchInTreeOrder)
{
    Run("click SoundBtn#3\n");
    EXPECT_EQ(clicks, (std::array<int, 5>{0, 0, 1, 0, 0}));
    // With row 0 off, the active matches are rows 1 to 4, so #3 now means row 3, where before it
    // meant row 2.
    area->Content()->Owner()->Child(0)->SetActive(false);
    Run("click SoundBtn#3\n");
    EXPECT_EQ(clicks, (std::array<int, 5>{0, 0, 1, 1, 0})) << "inactive matches do not count";
    EXPECT_FALSE(Application::QuitRequested());
    // A target that cannot be found ends the run by asking the application to quit, which is also
    // why this check comes last.
    Run("click SoundBtn#5\n");
    EXPECT_TRUE(Application::QuitRequested()) << "only four are active";
}

TEST_F(ScriptGestureTest, ScrollTurnsTheWheelOverTheTarget)
{
    Run("scroll List -2\n");
    EXPECT_NEAR(ContentY(), 2 * area->ScrollSensitivity(), 1e-3);
    // The second script starts from where the first left the list: two steps down and one back up
    // leave one.
    Run("scroll List 1\n");
    EXPECT_NEAR(ContentY(), area->ScrollSensitivity(), 1e-3);
}

TEST_F(ScriptGestureTest, HoldKeepsThePrimaryButtonDownForItsSeconds)
{
    // 0.5 * 90 is 45 held frames, give or take one. The two extra frames keep the loop running so
    // that the counter can see the release.
    Run("hold Pad 0.5\nframes 2\n");
    EXPECT_GE(counter->heldFrames, 44);
    EXPECT_LE(counter->heldFrames, 46);
    EXPECT_EQ(counter->releases, 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

// One refused script line: name becomes the test's name, and message is the text expected right
// after the file and line prefix.
struct BadLine {
    const char* name;
    const char* line;
    const char* message;
};

class ScriptGestureBadLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptGestureBadLine, IsRefusedBeforeTheRun)
{
    std::string error;
    EXPECT_FALSE(ScriptRunner::Parse(std::string("frames 1\n") + GetParam().line + "\n", "test", error));
    EXPECT_NE(error.find(std::string("test:2: ") + GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptGestureBadLine,
    ::testing::Values(BadLine{"DragWithOneNumber", "drag List 10", "\"drag\" needs NAME DX DY [SECONDS]"},
                      BadLine{"DragWithFourNumbers", "drag List 1 2 3 4", "\"drag\" needs NAME DX DY [SECONDS]"},
                      BadLine{"DragBackInTime", "drag List 1 2 -1", "\"drag\" needs NAME DX DY [SECONDS]"},
                      BadLine{"HoldWithoutSeconds", "hold Pad", "\"hold\" needs NAME SECONDS"},
                      BadLine{"ScrollByAWord", "scroll List up", "\"scroll\" needs NAME DY, not \"up\""},
                      BadLine{"MatchNumberZero", "click SoundBtn#0", "\"SoundBtn#0\": matches count from #1"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });
