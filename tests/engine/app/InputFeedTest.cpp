/*
 * Feeds pointer and wheel events through InputFeed, then checks what Input answers to polling and
 * whether a UI button gets its click. Input::BeginFrame is the frame boundary: press and release
 * edges and wheel turns last until it is called, while the held state carries on past it. Input
 * and PointerEvents keep static state, so SetUp resets both to keep one test's events out of the
 * next.
 */
#include "support/SceneFixture.h"

#include "engine/app/InputFeed.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

using namespace engine;

class InputFeedTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        Input::Reset();
        PointerEvents::Reset();
    }
    void TearDown() override
    {
        Input::Reset();
        SceneFixture::TearDown();
    }
};

TEST_F(InputFeedTest, PolledStateFollowsPressHoldAndRelease)
{
    InputFeed::PointerDown({100, 200});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), (Vector2{100, 200}));

    Input::BeginFrame();
    InputFeed::PointerMove({110, 230});
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "pressed in the last frame, not this one";
    EXPECT_TRUE(Input::GetMouseButton(0)) << "still held";
    EXPECT_EQ(Input::MousePosition(), (Vector2{110, 230}));

    Input::BeginFrame();
    InputFeed::PointerUp({120, 240});
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputFeedTest, ATapWithinOneFrameIsPressedAndReleased)
{
    // No BeginFrame comes between press and release, so both edges stay readable although the
    // button is no longer held.
    InputFeed::PointerDown({10, 10});
    InputFeed::PointerUp({10, 10});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputFeedTest, WheelTurnsAddUpWithinAFrame)
{
    InputFeed::Wheel({0, 0}, {0, 1});
    InputFeed::Wheel({0, 0}, {0.5f, -3});
    // Turns are summed per axis: 0 + 0.5 gives x = 0.5, and 1 - 3 gives y = -2.
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0.5f, -2}));
    Input::BeginFrame();
    EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, 0}));
}

TEST_F(InputFeedTest, OnlyThePrimaryButtonPressesTheUi)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* button = canvas->CreateChild("Button");
    // Anchors from (0, 0) to (1, 1) stretch the button over the canvas, so the point pressed below
    // lies on it.
    AddRect(button, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    button->AddComponent<Image>();
    int clicks = 0;
    button->AddComponent<Button>()->AddClickListener([&] { ++clicks; });
    InputFeed::PointerDown({360, 780}, 1);
    InputFeed::PointerUp({360, 780}, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Input::GetMouseButtonUp(1)) << "the right button is still polled";
    InputFeed::PointerDown({360, 780});
    InputFeed::PointerUp({360, 780});
    EXPECT_EQ(clicks, 1);
}
