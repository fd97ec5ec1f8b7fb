// The desktop window on SDL's offscreen driver: it opens at the size and
// place asked for with its title and icon, F11 switches full screen and back,
// and the size it keeps is the one it had outside full screen.
#include "support/SceneFixture.h"

#include "engine/app/Application.h"
#include "engine/platform/Screen.h"
#include "support/LogCapture.h"

#include <BuildInfo.h>

#include <gtest/gtest.h>

#include <SDL.h>

using namespace engine;

namespace {

class DesktopWindowTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        Open(std::string(WOODENFISH_ASSET_DIR) + "/resources/Icon/woodenfish.svg");
    }
    void Open(const std::string& icon)
    {
        ApplicationOptions options;
        options.windowWidth = 300;
        options.windowHeight = 650;
        options.windowPosition = WindowPosition{40, 30};
        options.title = "木鱼";
        options.iconFile = icon;
        std::string error;
        window = nullptr;
        ASSERT_TRUE(Application::Open(options, error)) << error;
        // The frame loop keeps its window to itself; SDL numbers windows from 1.
        for (Uint32 id = 1; !window && id < 1000; ++id)
            window = SDL_GetWindowFromID(id);
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        Application::Close();
        SceneFixture::TearDown();
    }

    static void PressKey(SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
        Application::RunFrame();
    }
    static bool FullScreen(SDL_Window* window) { return SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN; }

    LogCapture log;
    SDL_Window* window = nullptr;
};

TEST_F(DesktopWindowTest, OpensWithItsTitleSizeAndPlace)
{
    EXPECT_STREQ(SDL_GetWindowTitle(window), "木鱼");
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowPosition(window, &x, &y);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 650);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 30);
    WindowGeometry geometry = Application::Geometry();
    EXPECT_EQ(geometry.width, 300);
    ASSERT_TRUE(geometry.position);
    EXPECT_EQ(geometry.position->x, 40);
    // A machine without an accelerated renderer may warn; nothing is an error.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(DesktopWindowTest, AMissingIconIsReportedAndTheWindowStillOpens)
{
    Application::Close();
    Open("/nonexistent/icon.svg");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("/nonexistent/icon.svg"), std::string::npos) << log.Errors()[0];
    EXPECT_STREQ(SDL_GetWindowTitle(window), "木鱼");
}

TEST_F(DesktopWindowTest, AResizeIsWhatItKeeps)
{
    SDL_SetWindowSize(window, 360, 720);
    Application::RunFrame();
    WindowGeometry geometry = Application::Geometry();
    EXPECT_EQ(geometry.width, 360);
    EXPECT_EQ(geometry.height, 720);
    EXPECT_EQ(Screen::Width(), 360) << "the screen follows the drawable";
}

TEST_F(DesktopWindowTest, F11SwitchesFullScreenAndBackKeepingTheWindowedSize)
{
    PressKey(SDLK_F11);
    EXPECT_TRUE(FullScreen(window));
    SDL_SetWindowSize(window, 1024, 768); // what full screen may report
    Application::RunFrame();
    EXPECT_EQ(Application::Geometry().width, 300) << "full screen is not kept as the window's size";
    PressKey(SDLK_F11);
    EXPECT_FALSE(FullScreen(window));
}

} // namespace
