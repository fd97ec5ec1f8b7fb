/*
 * Renders the sign-in sheet and the house rewarded video, then judges single pixels of the
 * captured picture. SetUp opens the application and makes drawn frames the fixture's frame work,
 * so letting seconds pass also produces the image. PixelOf turns a named object's layout into a
 * picture position, and Gold and DarkWood sort the colour found there loosely instead of matching
 * exact values. Time has to pass between a change to the scene and its capture.
 */
#include "SdkFixture.h"

#include "support/RenderTestPixels.h"
#include "support/Screenshots.h"

#include "engine/app/Application.h"
#include "engine/platform/Screen.h"
#include "engine/sdk/house/HouseAdNetwork.h"
#include "engine/sdk/house/LocalAccountService.h"
#include "engine/sdk/house/SdkArt.h"

using namespace engine;

namespace {

// The services' own screens drawn by the real frame loop, headless, at the
// default window size. With WOODENFISH_SCREENSHOT_DIR set, the pictures are
// also written there (support/Screenshots.h).
class SdkScreens : public SdkFixture {
protected:
    void SetUp() override
    {
        SdkFixture::SetUp();
        ApplicationOptions options;
        options.headless = true;
        options.fixedStep = FrameDriver::HeadlessStep;
        std::string error;
        ASSERT_TRUE(Application::Open(options, error)) << error;
        // Replaces the 0.1 s step of the base fixture, so that the test's frames and the
        // application's fixed step are equally long.
        SetFrameStep(FrameDriver::HeadlessStep);
        SetFrameWork(DrawnFrame);
    }

    // The current picture, saved as <name>.png when pictures are asked for.
    static std::shared_ptr<Texture> Picture(const std::string& name)
    {
        // A capture can come back null. That is passed on for the caller to assert, and nothing is
        // saved.
        auto picture = Application::Capture();
        if (picture)
            Screenshots::Save(*picture, name);
        return picture;
    }

    // The picture's pixel at a point of the named object: fractions of its
    // rectangle from the bottom-left.
    static Rgba PixelOf(const Texture& picture, const std::string& name, Vector2 at = {0.5f, 0.5f})
    {
        // The object must be in the scene. Corners 0 and 2 are opposite ends of the rectangle, so
        // {0.5, 0.5} is its centre. World y grows upwards while picture rows count from the top:
        // at a height of 1000, y = 0 becomes row 999.
        Vector2 corners[4];
        Find(name)->Rect()->GetWorldCorners(corners);
        Vector2 point = corners[0] + (corners[2] - corners[0]) * at;
        return PixelAt(picture, int(point.x), Screen::Height() - 1 - int(point.y));
    }

    // Blue must lie more than 30 below green: (200, 160, 80) passes, (200, 160, 140) does not.
    static bool Gold(const Rgba& c) { return c.r > 140 && c.r > c.g && c.g > c.b + 30; }
    // Channels may be equal, so black and dark greys pass as well as browns.
    static bool DarkWood(const Rgba& c) { return c.r < 90 && c.r >= c.g && c.g >= c.b; }
};

TEST_F(SdkScreens, SignInSheet)
{
    LocalAccountService service;
    AccountInitOptions options;
    options.core.clientId = "j4qq7uqgfff7s7sz43";
    options.core.clientToken = "ZGeThv4QBDvAYpcdBh5Zj1YQ3m2D72YzIayqDqpR";
    ASSERT_TRUE(service.Init(options));
    // Something of the app's beneath, to be dimmed.
    SceneObject* app = SdkArt::CreateOverlayCanvas("AppScreen", 0);
    SdkArt::AddPicture(SdkArt::AddNode(app, "Backdrop", {0, 0}, {1, 1}, {0, 0}, {0, 0}), SdkArt::LacquerBackdrop(),
                       "ad-backdrop", SdkArt::DesignSize);
    service.LoginWithScopes({"public_profile"});
    Seconds(0.5f);
    auto picture = Picture("sdk-sign-in-sheet");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(Gold(PixelOf(*picture, "SignInConfirmBtn", {0.1f, 0.5f}))) << PixelOf(*picture, "SignInConfirmBtn", {0.1f, 0.5f});
    EXPECT_TRUE(DarkWood(PixelOf(*picture, "SignInCancelBtn"))) << PixelOf(*picture, "SignInCancelBtn");
    // Rows count from the top, so a third of the height lies in the upper part of the screen,
    // above the sheet.
    Rgba dimmed = PixelAt(*picture, Screen::Width() / 2, Screen::Height() / 3);
    // The same point without the sheet.
    Scene::Destroy(Find("AccountSignIn"));
    // The scene has to be drawn once more, or the second capture would have no picture without the
    // sheet.
    Frame();
    auto bare = Application::Capture();
    Rgba lit = PixelAt(*bare, Screen::Width() / 2, Screen::Height() / 3);
    // The dimmed red must be under half of the lit one: 40 against 100 passes, 60 against 100
    // fails.
    EXPECT_LT(dimmed.r * 2, lit.r) << "the screen above the sheet is dimmed: " << dimmed << " against " << lit;
}

TEST_F(SdkScreens, HouseRewardedVideo)
{
    // Loading takes 0.2 s and the test waits 0.3 s for it. The picture is taken 3 s into the 15 s
    // before the reward, while the video is still running.
    UseSettings("[ads]\nload_seconds = 0.2\nreward_seconds = 15\n");
    HouseAdNetwork network;
    AdConfig config;
    config.appId = "5382941";
    config.appName = "木鱼";
    ASSERT_TRUE(network.Init(config));
    // Keeps the loaded ad alive after the callback returns; the pointer stays null if no ad
    // arrives, which the assertion below catches.
    struct Keep : RewardVideoAdListener {
        void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> loaded) override { ad = loaded; }
        std::shared_ptr<RewardVideoAd> ad;
    };
    auto listener = std::make_shared<Keep>();
    AdSlot slot;
    slot.codeId = "951736482";
    network.CreateAdNative()->LoadRewardVideoAd(slot, listener);
    Seconds(0.3f);
    ASSERT_TRUE(listener->ad);
    listener->ad->ShowRewardVideoAd();
    Seconds(3);
    auto picture = Picture("sdk-house-rewarded-video");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(Gold(PixelOf(*picture, "AdActionBtn", {0.1f, 0.5f}))) << PixelOf(*picture, "AdActionBtn", {0.1f, 0.5f});
    EXPECT_TRUE(Gold(PixelOf(*picture, "AdEmblem", {0.5f, 0.32f}))) << PixelOf(*picture, "AdEmblem", {0.5f, 0.32f});
    EXPECT_TRUE(DarkWood(PixelAt(*picture, 30, Screen::Height() / 2))) << PixelAt(*picture, 30, Screen::Height() / 2);
}

} // namespace
