// The tip toast half-way up over the start scene, drawn headless. With
// WOODENFISH_SCREENSHOT_DIR set the frame is also written there as
// tip-toast.png (support/Screenshots.h).
#include "support/AppFixture.h"
#include "support/RenderTestPixels.h"
#include "support/Screenshots.h"
#include "support/ShippedDataPaths.h"
#include "support/TempFolder.h"

#include "app/core/MessageManager.h"
#include "app/screens/tip/TipPanel.h"
#include "app/startup/AppWiring.h"
#include "app/ui/UIPanelManager.h"
#include "engine/app/Application.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/Text.h"

#include <BuildInfo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class TipPanelShot : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        paths = std::make_unique<ShippedDataPaths>(folder.Path());
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        paths.reset();
    }

    TempFolder folder;
    std::unique_ptr<ShippedDataPaths> paths;
};

} // namespace

TEST_F(TipPanelShot, StripWithGoldTextHalfWayUpOverTheStartScene)
{
    ASSERT_NO_FATAL_FAILURE(OpenHeadless(720, 1560));
    std::string error;
    SetFrameWork(DrawnFrame);
    WireApp();
    auto scene = engine::Resources::LoadTemplate("Scenes/Game");
    ASSERT_TRUE(scene);
    ASSERT_TRUE(engine::TemplateBuilder::Build(scene->root, scene->path, nullptr, error)) << error;
    // The start-up sequence, and time for what it loads to arrive.
    Frames(30);

    UIPanelManager::Instance().OpenPanel(PanelType::TipPanel);
    MessageManager::BroadMessage<std::string>("OnHandleTipMessage", "功德已经用完");
    Frames(45);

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

    Screenshots::Save(*frame, "tip-toast");
}
