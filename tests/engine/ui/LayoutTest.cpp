/*
 * Builds small trees under a canvas of 720 by 1560 units and checks the sizes and positions that
 * come out of anchors, offsets, rotation and scale. Local positions count from the parent's pivot,
 * anchored ones from the anchor, and world positions are in screen pixels, so the same point has
 * different numbers in each.
 */
#include "support/SceneFixture.h"

#include "engine/core/SceneObject.h"

using namespace engine;

class Layout : public SceneFixture {};

TEST_F(Layout, StretchedRectFillsParent)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* panel = canvas->CreateChild("Panel");
    auto* rect = AddRect(panel, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // With the anchors at opposite corners the size given is added to the parent's, so zero means
    // exactly as large.
    EXPECT_EQ(rect->Size(), (Vector2{720, 1560}));
    Vector2 corners[4];
    rect->GetWorldCorners(corners);
    EXPECT_EQ(corners[0], (Vector2{0, 0}));
    EXPECT_EQ(corners[2], (Vector2{720, 1560}));
}

TEST_F(Layout, AnchoredPositionAndLocalPositionStayInStep)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* strip = canvas->CreateChild("Strip");
    // Anchored at the bottom-centre, pivot centre.
    auto* rect = AddRect(strip, {0.5f, 0}, {0.5f, 0}, {0, 100}, {400, 80});
    // The canvas centre is the origin and its bottom edge lies at -780, so 100 above that is -680.
    // Setting local y to 0 below gives 780 the other way round.
    EXPECT_EQ(strip->LocalPosition(), (Vector3{0, -680, 0}));
    strip->SetLocalPosition({10, 0, 0});
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{10, 780}));
    strip->SetLocalPosition({5000, 5000, 5000});
    EXPECT_EQ(strip->LocalPosition(), (Vector3{5000, 5000, 5000}));
}

TEST_F(Layout, RotationAndScaleComposeThroughTheTree)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* arm = canvas->CreateChild("Arm");
    AddRect(arm, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {10, 10});
    arm->SetLocalEulerAngles({0, 0, 90});
    arm->SetLocalScale({2, 2, 1});
    SceneObject* hand = arm->CreateChild("Hand");
    AddRect(hand, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {4, 4});
    Vector3 world = hand->WorldPosition();
    // Canvas centre (360, 780) + arm offset (100, 0) + rotated, scaled (10, 0) → (0, 20).
    EXPECT_NEAR(world.x, 460, 1e-3);
    EXPECT_NEAR(world.y, 800, 1e-3);
}

TEST_F(Layout, CanvasRectIsScreenOverScale)
{
    // Half of the reference size gives a scale of 0.5, so the canvas is 360 / 0.5 = 720 units
    // wide, while its top-right corner stays at pixel (360, 780).
    Screen::Set(360, 780, 96);
    SceneObject* canvas = MakeCanvas();
    canvas->GetComponent<Canvas>()->SetMatchWidthOrHeight(0);
    canvas->GetComponent<Canvas>()->Refresh();
    EXPECT_EQ(canvas->Rect()->Size(), (Vector2{720, 1560}));
    SceneObject* corner = canvas->CreateChild("Corner");
    AddRect(corner, {1, 1}, {1, 1}, {0, 0}, {10, 10});
    Vector3 world = corner->WorldPosition();
    EXPECT_NEAR(world.x, 360, 1e-3);
    EXPECT_NEAR(world.y, 780, 1e-3);
}
