/*
 * Checks a rectangle's corners in its local space, the conversion between local and world space,
 * and the notice a component gets when its rectangle changes size. The size cases call the canvas
 * walk by hand instead of running frames, so each count can be tied to one walk.
 */
#include "support/SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasWalk.h"

using namespace engine;

namespace {

// Counts the notices it gets, so a test can tell one from none or from two.
class SizeWatcher : public Component {
public:
    void OnRectSizeChanged() override { ++changes; }
    int changes = 0;
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

} // namespace

class RectSpaces : public SceneFixture {};

TEST_F(RectSpaces, LocalCornersLieAroundThePivot)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* node = canvas->CreateChild("Node");
    UIRect* rect = AddRect(node, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    // With the pivot at the top-left corner, that corner becomes the origin and the others lie to
    // the right of it and below.
    rect->SetPivot({0, 1});
    Vector2 corners[4];
    rect->GetLocalCorners(corners);
    ExpectNear(corners[0], {0, -100}, "bottom-left");
    ExpectNear(corners[1], {0, 0}, "top-left");
    ExpectNear(corners[2], {200, 0}, "top-right");
    ExpectNear(corners[3], {200, -100}, "bottom-right");
}

TEST_F(RectSpaces, WorldToLocalUndoesATurnedScaledPlacement)
{
    // Both ratios, 360 / 720 and 780 / 1560, are 0.5, so the canvas scale is 0.5 whatever the
    // match between width and height.
    Screen::Set(360, 780, 96);
    SceneObject* canvas = MakeCanvas();
    SceneObject* arm = canvas->CreateChild("Arm");
    AddRect(arm, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {300, 300});
    arm->SetLocalEulerAngles({0, 0, 30});
    arm->SetLocalScale({2, 2, 1});
    SceneObject* hand = arm->CreateChild("Hand");
    UIRect* rect = AddRect(hand, {0, 0}, {0, 0}, {20, 30}, {40, 60});
    Vector2 world[4], local[4];
    rect->GetWorldCorners(world);
    rect->GetLocalCorners(local);
    for (int i = 0; i < 4; ++i) {
        ExpectNear(rect->WorldToLocal(world[i]), local[i], "corner back in local space");
        ExpectNear(rect->LocalToWorld(local[i]), world[i], "and out again");
    }
    // The canvas is at half scale: the hand's 40 units are 40 × 2 × 0.5 screen pixels along its turned x.
    Vector2 edge = world[3] - world[0];
    // The round trips above would also pass if both directions shared a wrong scale; this length
    // ties the scale to a known number.
    EXPECT_NEAR(std::sqrt(edge.x * edge.x + edge.y * edge.y), 40, 1e-3);
}

TEST_F(RectSpaces, SizeChangeIsHeardOnceAfterTheParentResizes)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* panel = canvas->CreateChild("Panel");
    UIRect* panelRect = AddRect(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    SceneObject* fill = panel->CreateChild("Fill");
    AddRect(fill, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* watcher = fill->AddComponent<SizeWatcher>();
    // The first walk takes note of the starting size of 400 × 400, against which later walks
    // compare.
    CanvasWalk::NotifySizeChanges();
    EXPECT_EQ(watcher->changes, 0) << "the size it starts with is no change";
    panelRect->SetAnchoredPosition({50, 0});
    CanvasWalk::NotifySizeChanges();
    EXPECT_EQ(watcher->changes, 0) << "a move is no resize";
    panelRect->SetSizeDelta({400, 500});
    CanvasWalk::NotifySizeChanges();
    // The second walk finds the same size as the first, so it must not add another notice.
    CanvasWalk::NotifySizeChanges();
    EXPECT_EQ(watcher->changes, 1) << "the stretched child grew with its parent";
    watcher->SetEnabled(false);
    // The size really changes again, so the count can stay at 1 only because the watcher is
    // disabled.
    panelRect->SetSizeDelta({400, 600});
    CanvasWalk::NotifySizeChanges();
    EXPECT_EQ(watcher->changes, 1) << "a disabled component hears nothing";
}
