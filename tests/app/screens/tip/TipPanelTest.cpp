/*
 * Tests the tip toast by counting frames: a tip's strip rises for 90 frames, which make one
 * second, and then the panel hides. ShowTip opens the panel and broadcasts the text, and the
 * helpers read the strip's height, its text and whether the panel is shown. Hiding keeps the
 * panel's object, so the helpers still work on it afterwards and the next tip uses it again.
 */
#include "app/ui/PanelFixture.h"

#include "app/screens/tip/TipPanel.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

class TipPanelTest : public PanelFixture {
protected:
    // What a sender does: open the toast, then broadcast the text.
    static void ShowTip(const std::string& text)
    {
        Panels().OpenPanel(PanelType::TipPanel);
        MessageManager::BroadMessage<std::string>("OnHandleTipMessage", text);
    }

    static TipPanel* View() { return ViewOf<TipPanel>(PanelType::TipPanel); }
    static engine::SceneObject* Root() { return View()->PanelObj(); }
    static engine::SceneObject* Strip() { return Root()->Find("TipMask"); }
    static float StripY() { return Strip()->Rect()->AnchoredPosition().y; }
    static std::string Shown() { return Root()->Find("TipMask/Tip")->GetComponent<engine::Text>()->GetText(); }
    static bool PanelShown() { return Root()->ActiveSelf() && Root()->LocalPosition() == engine::Vector3{0, 0, 0}; }
    static bool PanelHidden()
    {
        // Hidden means both inactive and moved away to 5000 on each axis; reopening has to undo
        // both.
        return !Root()->ActiveSelf() && Root()->LocalPosition() == engine::Vector3{5000, 5000, 5000};
    }
};

} // namespace

TEST_F(TipPanelTest, OpeningWithoutATipShowsThePanelWithTheStripHidden)
{
    Panels().OpenPanel(PanelType::TipPanel);
    ASSERT_TRUE(View());
    EXPECT_EQ(Root()->Parent(), Common::SharedLayerObj());
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(Strip()->ActiveSelf());
    // More than twice the 90 frames of a rise, so a rise started without a tip would have ended by
    // now.
    Frames(200);
    EXPECT_TRUE(PanelShown()) << "without a tip nothing rises, nothing closes";
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TipPanelTest, OneTipRisesForOneSecondThenThePanelHides)
{
    ShowTip("功德已经用完");
    EXPECT_TRUE(Strip()->ActiveSelf());
    EXPECT_EQ(Shown(), "功德已经用完");
    EXPECT_EQ(StripY(), 0);
    Frames(45);
    EXPECT_GT(StripY(), 0);
    EXPECT_LT(StripY(), TipPanel::RiseHeight);
    // 45 + 44 = 89 frames, one short of the full second; the single frame below completes it.
    Frames(44);
    EXPECT_TRUE(PanelShown()) << "still rising just before the second is over";
    Frames(1);
    EXPECT_FLOAT_EQ(StripY(), TipPanel::RiseHeight);
    EXPECT_TRUE(PanelHidden());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(TipPanelTest, ASecondTipReplacesTheFirstAndRestartsTheRise)
{
    ShowTip("广告还在准备中!");
    Frames(45);
    // Height after 45 frames, kept to compare with the second tip's height at the same age.
    float halfWay = StripY();
    ShowTip("网络连接异常!");
    EXPECT_EQ(Shown(), "网络连接异常!");
    EXPECT_EQ(StripY(), 0);
    // Now 90 frames after the first tip but only 45 after the second, so a surviving first rise
    // would hide the panel here.
    Frames(45);
    EXPECT_FLOAT_EQ(StripY(), halfWay) << "the new rise starts from 0";
    EXPECT_TRUE(PanelShown()) << "the first tip's second is over, but its rise was killed";
    Frames(44);
    EXPECT_TRUE(PanelShown());
    Frames(1);
    EXPECT_TRUE(PanelHidden());
}

TEST_F(TipPanelTest, EmptyTextShowsAnEmptyStripForTheSameSecond)
{
    ShowTip("");
    EXPECT_TRUE(Strip()->ActiveSelf());
    EXPECT_EQ(Shown(), "");
    // An empty text takes the same 89 + 1 frames as any other tip.
    Frames(89);
    EXPECT_TRUE(PanelShown());
    Frames(1);
    EXPECT_TRUE(PanelHidden());
}

TEST_F(TipPanelTest, ReopenedToastShowsTheNextTipOnTopOfItsLayer)
{
    ShowTip("一");
    Frames(90);
    ASSERT_TRUE(PanelHidden());
    // Added after the toast, so it lies above it at index 1 until reopening moves the toast back
    // to the top.
    engine::SceneObject* other = Common::SharedLayerObj()->CreateChild("Other");
    ShowTip("二");
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Root()->SiblingIndex(), 1) << "above what else the layer holds";
    EXPECT_EQ(other->SiblingIndex(), 0);
    EXPECT_EQ(Shown(), "二");
    Frames(90);
    EXPECT_TRUE(PanelHidden());
    EXPECT_TRUE(log.Errors().empty());
}
