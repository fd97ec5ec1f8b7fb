/*
 * Checks two rules of the headless frame loop: an unchanged picture is not drawn again, and each
 * frame moves the clocks by one fixed step. The tests run frames by hand and compare the count of
 * drawn frames, one captured pixel and the clocks. The fixture opens a 72 by 156 frame for each
 * test and closes it before the scene is torn down.
 */
#include "support/SceneFixture.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

#include <SDL.h>

using namespace engine;

class FrameLoop : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenHeadless(72, 156));
    }
    void TearDown() override
    {
        Application::Close();
        SceneFixture::TearDown();
    }
};

TEST_F(FrameLoop, DrawsOnlyWhenThePictureChanges)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* dot = canvas->CreateChild("Dot");
    AddRect(dot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* image = dot->AddComponent<Image>();
    Application::RunFrame();
    long drawn = Application::FramesDrawn();
    for (int i = 0; i < 5; ++i)
        Application::RunFrame();
    EXPECT_EQ(Application::FramesDrawn(), drawn) << "an unchanged screen is not redrawn";

    image->SetColor({1, 0, 0, 1});
    Application::RunFrame();
    EXPECT_EQ(Application::FramesDrawn(), drawn + 1);
    auto pixels = Application::Capture();
    ASSERT_NE(pixels, nullptr);
    // The centre pixel (36, 78): 78 rows of pitch bytes, then 36 pixels of 4 bytes each, with red
    // in the first byte.
    auto* p = static_cast<std::uint8_t*>(pixels->Surface()->pixels) + (78 * pixels->Surface()->pitch) + 36 * 4;
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);

    dot->SetLocalPosition({1, 0, 0});
    Application::RunFrame();
    EXPECT_EQ(Application::FramesDrawn(), drawn + 2) << "a move is a change";
}

TEST_F(FrameLoop, FixedStepAdvancesEveryClockByTheStep)
{
    for (int i = 0; i < 90; ++i)
        Application::RunFrame();
    EXPECT_NEAR(Time::GameTime(), 1.0f, 1e-4);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0f, 1e-4);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0f, 1e-4);
    // A scale of 0 stops game time at 1, while unscaled time goes on by another step of 1/90.
    Time::SetTimeScale(0);
    Application::RunFrame();
    EXPECT_NEAR(Time::GameTime(), 1.0f, 1e-4);
    EXPECT_GT(Time::UnscaledTime(), 1.0f);
}
