// The tip toast half-way up over the start scene, drawn headless. With
// WOODENFISH_SHOT=/path/to/file.png the frame is also written as a picture:
//   WOODENFISH_SHOT=/tmp/tip.png build/tests/woodenfish_tests --gtest_filter='TipPanelShot*'
#include "ShippedDataPaths.h"
#include "app/startup/AppWiring.h"
#include "app/core/Game.h"
#include "app/core/MessageManager.h"
#include "app/screens/tip/TipPanel.h"
#include "app/ui/EventCallBack.h"
#include "app/ui/PanelConfigScriptObject.h"
#include "app/ui/UIPanelManager.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderTestPixels.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/storage/TempFolder.h"
#include "engine/time/Time.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Text.h"

#include <BuildInfo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class TipPanelShot : public ::testing::Test {
protected:
    void SetUp() override
    {
        paths = std::make_unique<ShippedDataPaths>(folder.Path());
        Reset();
    }
    void TearDown() override
    {
        engine::Application::Close();
        Reset();
        paths.reset();
    }
    static void Reset()
    {
        engine::Scene::Clear();
        engine::Time::Reset();
        engine::Tweens::Reset();
        engine::Resources::ClearCache();
        UIPanelManager::ResetForTests();
        PanelConfigScriptObject::ResetForTests();
        EventCallBack::ResetForTests();
        MessageManager::ClearAllMessage();
        Game::InitState = false;
    }

    TempFolder folder;
    std::unique_ptr<ShippedDataPaths> paths;
};

} // namespace

TEST_F(TipPanelShot, StripWithGoldTextHalfWayUpOverTheStartScene)
{
    engine::ApplicationOptions options;
    options.headless = true;
    options.fixedStep = 1.0f / 90.0f;
    options.windowWidth = 720;
    options.windowHeight = 1560;
    std::string error;
    ASSERT_TRUE(engine::Application::Open(options, error)) << error;
    WireApp();
    auto scene = engine::Resources::LoadTemplate("Scenes/Game");
    ASSERT_TRUE(scene);
    ASSERT_TRUE(engine::TemplateBuilder::Build(scene->root, scene->path, nullptr, error)) << error;
    // The start-up sequence, and time for what it loads to arrive.
    for (int i = 0; i < 30; ++i)
        engine::Application::RunFrame();

    UIPanelManager::Instance().OpenPanel(PanelType::TipPanel);
    MessageManager::BroadMessage<std::string>("OnHandleTipMessage", "功德已经用完");
    for (int i = 0; i < 45; ++i)
        engine::Application::RunFrame();

    engine::SceneObject* strip = engine::Scene::Find("Game/UIRoot/SharedLayer/TipPanel/TipMask");
    ASSERT_TRUE(strip && strip->ActiveInHierarchy());
    auto* text = strip->Find("Tip")->GetComponent<engine::Text>();
    ASSERT_EQ(text->GetText(), "功德已经用完") << "no other tip may arrive while the app starts";
    float y = strip->Rect()->AnchoredPosition().y;
    EXPECT_GT(y, 100);
    EXPECT_LT(y, 300);

    auto frame = engine::Application::Capture();
    ASSERT_TRUE(frame);
    engine::Vector2 corners[4];
    strip->Rect()->GetWorldCorners(corners);
    int row = frame->Height() - 1 - int((corners[0].y + corners[1].y) / 2);
    int left = int(corners[0].x), right = int(corners[2].x);
    ASSERT_GT(right - left, 400);
    // The lacquered body near the strip's left end, away from text and ornaments.
    Rgba body = PixelAt(*frame, left + (right - left) / 6, row);
    EXPECT_LT(body.r, 90) << body;
    EXPECT_LT(body.b, 40) << body;
    // Warm gold glyphs along the middle of the strip.
    int gold = 0;
    for (int x = left + (right - left) / 4; x < right - (right - left) / 4; ++x) {
        for (int dy = -12; dy <= 12; ++dy) {
            Rgba c = PixelAt(*frame, x, row + dy);
            gold += c.r > 200 && c.g > 160 && c.b < 170;
        }
    }
    EXPECT_GT(gold, 100);

    if (const char* shot = std::getenv("WOODENFISH_SHOT")) {
        EXPECT_TRUE(engine::Application::SaveScreenshot(shot)) << shot;
    }
}
