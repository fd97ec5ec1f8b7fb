/*
 * Checks how a scroll area moves its content by code, wheel and drag, holds it within its ends,
 * glides after a release, and tells its listener. The fixture builds one area and records the
 * positions the listener is told in a list, which cases compare with the content's anchored
 * position. That position runs from 0 at the top to 1500 at the bottom, which is 2000 - 500, while
 * the normalised one runs from 1 down to 0. Frames matter: some moves take effect or are told when
 * a frame runs, others at once.
 */
#include "support/SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ClipArea.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/widgets/ScrollArea.h"

#include <string>
#include <vector>

using namespace engine;

// A 400 × 500 scroll area in the middle of the canvas over a 2000 × 2000
// content whose top-left corner starts at the viewport's; clamped and
// without a glide unless a test says otherwise.
class ScrollAreaTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        // Pointer events are static and not tied to a scene, so a press left from an earlier case
        // could otherwise reach this one.
        PointerEvents::Reset();
        Build();
    }

    // Kept apart from SetUp so that a case can clear the scene, change the screen and build again.
    // It overwrites the pointers but does not empty the list of told positions.
    void Build()
    {
        canvas = MakeCanvas();
        SceneObject* scroll = canvas->CreateChild("Scroll");
        view = AddRect(scroll, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 500});
        scroll->AddComponent<Image>();
        area = scroll->AddComponent<ScrollArea>();
        area->SetMovement(ScrollMovement::Clamped);
        area->SetInertia(false);
        // Anchor and pivot are both at the top left, so position (0, 0) lines up the top-left
        // corners. A growing y moves the content up and shows what lies further down.
        content = AddRect(scroll->CreateChild("Content"), {0, 1}, {0, 1}, {0, 0}, {2000, 2000});
        content->SetPivot({0, 1});
        area->SetContent(content);
        area->AddValueChangedListener([this](Vector2 position) { told.push_back(position); });
    }

    // The viewport's pivot is in its middle, so its local origin is the centre, given here in
    // screen pixels.
    Vector2 Centre() const { return view->LocalToWorld({0, 0}); }

    // A drag of `by` screen pixels in `steps` moves, a frame after each.
    void Drag(Vector2 by, int steps = 4, bool release = true)
    {
        Vector2 from = Centre();
        PointerEvents::PointerDown(from);
        for (int i = 1; i <= steps; ++i) {
            // The division is done in floats because whole numbers would give 0 until the last
            // step. The last move lands exactly on the release point, so the release adds no
            // travel.
            PointerEvents::PointerMove(from + by * (float(i) / float(steps)));
            Frames(1);
        }
        // Without the release the pointer stays down, and the caller has to send PointerUp itself.
        if (release)
            PointerEvents::PointerUp(from + by);
    }

    SceneObject* canvas = nullptr;
    UIRect* view = nullptr;
    UIRect* content = nullptr;
    ScrollArea* area = nullptr;
    std::vector<Vector2> told;
};

TEST_F(ScrollAreaTest, ClampsAtBothEndsAndTellsEveryMove)
{
    area->SetContentPosition({0, 5000});   // far past the bottom end
    ASSERT_EQ(told.size(), 1u) << "its own moves are told at once";
    Frames(1);
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 1500})) << "the content's bottom on the viewport's";
    // The first entry is the call itself, the second the frame's pull back from 5000 to 1500.
    ASSERT_EQ(told.size(), 2u);
    EXPECT_FLOAT_EQ(told.back().y, 0) << "the bottom shown";

    area->SetContentPosition({0, -300});   // past the top
    Frames(1);
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(told.back().y, 1);
    size_t count = told.size();
    Frames(3);
    EXPECT_EQ(told.size(), count) << "standing still tells nothing";
}

TEST_F(ScrollAreaTest, MovesMadeElsewhereAreToldAtTheFrameEnd)
{
    // Goes to the rectangle directly, past the scroll area, which can notice it only when a frame
    // runs.
    content->SetAnchoredPosition({0, 750});
    EXPECT_TRUE(told.empty());
    Frames(1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FLOAT_EQ(told[0].y, 0.5f);
    // The content stays at 750, but the range shrinks from 1500 to 2000 - 1000 = 1000, so the
    // normalised position drops from 0.5 to 0.25 and is told again.
    view->SetSizeDelta({400, 1000});   // the viewport grows: the position means something else now
    Frames(1);
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(ScrollAreaTest, NormalisedPositionSetsAndReadsBack)
{
    area->SetNormalizedPosition({0.5f, 0.25f});
    EXPECT_NEAR(content->AnchoredPosition().y, 0.75f * 1500, 1e-3) << "a quarter up from the bottom";
    EXPECT_NEAR(area->NormalizedPosition().y, 0.25f, 1e-5);
    // The call above also asked for 0.5 across, and a vertical area has to ignore that.
    EXPECT_EQ(content->AnchoredPosition().x, 0) << "a vertical area does not move across";
    area->SetAxes(ScrollAxes::Both);
    area->SetHorizontalNormalizedPosition(1);
    // The range across is 2000 - 400 = 1600, and it is negative because the content moves left to
    // show its right side.
    EXPECT_NEAR(content->AnchoredPosition().x, -1600, 1e-3) << "the right edges meet";
    EXPECT_NEAR(area->NormalizedPosition().x, 1, 1e-5);
}

TEST_F(ScrollAreaTest, ShortContentSitsAtTheTop)
{
    // A content 300 high in a viewport of 500 has no range to scroll, so any offset has to fall
    // back to 0.
    content->SetSizeDelta({400, 300});
    area->SetContentPosition({0, 120});
    Frames(1);
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 0}));
}

TEST_F(ScrollAreaTest, ItsViewportClips)
{
    // Build adds no ClipArea, so the scroll area must have brought its own.
    EXPECT_NE(view->Owner()->GetComponent<ClipArea>(), nullptr);
}

struct WheelCase {
    const char* name;
    ScrollAxes axes;
    Vector2 steps;     // the wheel's turn
    Vector2 moved;     // the content's anchored position afterwards
};

class ScrollAreaWheel : public ScrollAreaTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(ScrollAreaWheel, MovesBySensitivityPerStep)
{
    const WheelCase& c = GetParam();
    area->SetAxes(c.axes);
    area->SetScrollSensitivity(40);
    // No frame runs before the checks, so a wheel turn has to move, clamp and tell within this
    // call.
    PointerEvents::Scroll(Centre(), c.steps);
    EXPECT_NEAR(content->AnchoredPosition().x, c.moved.x, 1e-3);
    EXPECT_NEAR(content->AnchoredPosition().y, c.moved.y, 1e-3);
    // A turn that moves nothing, such as up at the top, must not be told.
    EXPECT_EQ(told.size(), c.moved == Vector2{} ? 0u : 1u);
}

// At 40 units a step, -3 steps give 120 down. An area with one axis also takes a turn along the
// other: 2 sideways become 80 down, and -2 on a plain wheel become -80 across. A turn of -100
// would give 4000 and is held at 1500.
INSTANTIATE_TEST_SUITE_P(Turns, ScrollAreaWheel,
                         ::testing::Values(WheelCase{"ThreeStepsTowardsTheUserGoDown", ScrollAxes::Vertical, {0, -3}, {0, 120}},
                                           WheelCase{"HalfAStepFromATouchPad", ScrollAxes::Vertical, {0, -0.5f}, {0, 20}},
                                           WheelCase{"UpAtTheTopStaysPut", ScrollAxes::Vertical, {0, 2}, {0, 0}},
                                           WheelCase{"SidewaysSwipeScrollsAVerticalArea", ScrollAxes::Vertical, {2, 0}, {0, 80}},
                                           WheelCase{"PlainWheelScrollsAHorizontalArea", ScrollAxes::Horizontal, {0, -2}, {-80, 0}},
                                           WheelCase{"BothAxesTakeEachTurnAsItIs", ScrollAxes::Both, {1, -1}, {-40, 40}},
                                           WheelCase{"NoFurtherThanTheEnd", ScrollAxes::Vertical, {0, -100}, {0, 1500}}),
                         [](const ::testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

struct DragCase {
    const char* name;
    int screenWidth, screenHeight;   // the canvas scales the design 720 × 1560 to it
    Vector2 pointer;                 // screen pixels the pointer travels
    Vector2 moved;                   // design units the content follows
};

class ScrollAreaDrag : public ScrollAreaTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollAreaDrag, ContentFollowsThePointer)
{
    const DragCase& c = GetParam();
    // SetUp has already built a scene for the default screen. It has to go first, and the new
    // screen must be set before Build so the canvas is made at the right scale.
    Scene::Clear();
    Screen::Set(c.screenWidth, c.screenHeight, 96);
    Build();
    Drag(c.pointer);
    // The content covers the pointer's whole travel, including the first pixels below the drag
    // threshold. On the half-size screen, 100 pixels / 0.5 = 200 units.
    EXPECT_NEAR(content->AnchoredPosition().x, c.moved.x, 1e-3);
    EXPECT_NEAR(content->AnchoredPosition().y, c.moved.y, 1e-3);
    Frames(10);
    EXPECT_NEAR(content->AnchoredPosition().y, c.moved.y, 1e-3) << "no glide when inertia is off";
    EXPECT_FALSE(area->IsDragging());
}

INSTANTIATE_TEST_SUITE_P(Drags, ScrollAreaDrag,
                         ::testing::Values(DragCase{"UpByTwoHundred", 720, 1560, {0, 200}, {0, 200}},
                                           DragCase{"HalfSizeScreenHalfThePixels", 360, 780, {0, 100}, {0, 200}},
                                           DragCase{"SidewaysIsIgnoredWhenVertical", 720, 1560, {150, 90}, {0, 90}},
                                           DragCase{"DownPastTheTopIsHeldThere", 720, 1560, {0, -300}, {0, 0}}),
                         [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(ScrollAreaTest, ATapIsNoDrag)
{
    PointerEvents::PointerDown(Centre());
    // One pixel short of the threshold, so no drag may begin.
    PointerEvents::PointerMove(Centre() + Vector2{0, PointerEvents::DragThreshold - 1});
    PointerEvents::PointerUp(Centre());
    EXPECT_EQ(content->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_TRUE(told.empty());
}

TEST_F(ScrollAreaTest, InertiaGlidesOnAfterAQuickReleaseAndComesToRest)
{
    area->SetInertia(true);
    Drag({0, 300}, 6);   // 50 pixels a frame: 4500 a second
    float released = content->AnchoredPosition().y;
    Frames(1);
    float next = content->AnchoredPosition().y;
    EXPECT_GT(next, released + 10) << "it glides on";
    Frames(5);
    float later = content->AnchoredPosition().y;
    // Five frames at the first frame's pace would cover five times its distance; covering less
    // shows that the glide loses speed.
    EXPECT_LT(later - next, 5 * (next - released)) << "and slows down";
    // Ten seconds at 90 frames a second, after which the velocity must be exactly zero and not
    // merely small.
    Frames(900);
    EXPECT_EQ(area->Velocity(), (Vector2{0, 0}));
    float rest = content->AnchoredPosition().y;
    EXPECT_LE(rest, 1500) << "within the end";
    Frames(10);
    EXPECT_EQ(content->AnchoredPosition().y, rest) << "at rest";
}

TEST_F(ScrollAreaTest, GlideStopsAtTheEndWhenClamped)
{
    area->SetInertia(true);
    area->SetDecelerationRate(0.9f);
    content->SetAnchoredPosition({0, 1300});
    Frames(1);
    // The drag goes from 1300 to 1450 at 50 units a frame, so the glide starts one such frame
    // short of the end at 1500 and has to be stopped there.
    Drag({0, 150}, 3);
    Frames(90);
    EXPECT_NEAR(content->AnchoredPosition().y, 1500, 1e-3);
    EXPECT_EQ(area->Velocity(), (Vector2{0, 0}));
}

TEST_F(ScrollAreaTest, ElasticPullPastTheEndShowsLessAndEasesBack)
{
    area->SetMovement(ScrollMovement::Elastic);
    area->SetElasticity(0.1f);
    // The pointer is held down so that the pull can be read before the way back begins. 200 pixels
    // of pull must show as less than 100 units.
    Drag({0, -200}, 4, /*release=*/false);
    float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0) << "past the top";
    EXPECT_GT(pulled, -100) << "only part of the pull shows";
    PointerEvents::PointerUp(Centre() + Vector2{0, -200});
    Frames(1);
    EXPECT_GT(content->AnchoredPosition().y, pulled) << "on its way back";
    Frames(30);   // a third of a second
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
    EXPECT_EQ(area->Velocity(), (Vector2{0, 0}));
}
