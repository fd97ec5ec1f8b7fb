// The hour ring round each burning offering: the share of the last hour still
// to burn, whole for an hour or more, closing with the clock and gone with
// the offering.
#include "app/screens/pray/PrayScreenFixture.h"

#include "support/RenderTestPixels.h"
#include "support/Screenshots.h"

#include "app/ui/UICircleImage.h"

using namespace std::chrono_literals;

namespace {

class PrayRing : public PrayScreenFixture {
protected:
    static UICircleImage* Ring(const std::string& burning)
    {
        engine::SceneObject* node = PrayFind(burning + "/TimeRing");
        return node ? node->GetComponent<UICircleImage>() : nullptr;
    }
};

} // namespace

TEST_F(PrayRing, ClosesWithTheClockAndGoesOutWithTheOffering)
{
    SetMerit(30);
    OpenPray();
    ASSERT_NE(Ring("LeftCandle"), nullptr);
    Tap("LeftCandleBtn");
    AdvanceClock(0s);
    EXPECT_TRUE(Shown("LeftCandle/TimeRing"));
    EXPECT_NEAR(Ring("LeftCandle")->FillPercent, 0.5f, 1e-3) << "30 merit burn half an hour";
    AdvanceClock(15min);
    EXPECT_NEAR(Ring("LeftCandle")->FillPercent, 0.25f, 1e-3);
    EXPECT_FALSE(Shown("Smoke/TimeRing")) << "an idle slot shows no ring";
    AdvanceClock(15min);
    EXPECT_FALSE(Shown("LeftCandle/TimeRing"));
}

TEST_F(PrayRing, IsWholeForAnHourOrMore)
{
    SetMerit(200);
    OpenPray();
    Tap("MiddleBtn");
    Tap("MiddleBtn");
    AdvanceClock(1s);
    EXPECT_EQ(MiddleTime(), "01:59:59");
    EXPECT_FLOAT_EQ(Ring("Smoke")->FillPercent, 1.0f);
    AdvanceClock(90min);
    EXPECT_NEAR(Ring("Smoke")->FillPercent, 0.5f, 1e-3);
}

namespace {

// A pixel of the frame at a share of a node's rectangle; its corners are the
// screen ones of a node (rotation included: the probe reads its bounds).
struct RectAreaProbe {
    const engine::Vector2* corners;
    int frameHeight;
    Rgba At(const engine::Texture& frame, float shareX, float shareY) const
    {
        const engine::RectArea r = engine::RectArea::Bounding(corners, 4);
        return PixelAt(frame, int(r.xMin + r.width * shareX), frameHeight - 1 - int(r.yMin + r.height * shareY));
    }
};

// Drawn at twice the desktop window's size, so the thin rings read in the picture.
class PrayRingShot : public PrayRing {
protected:
    engine::Vector2 WindowSize() const override { return {810, 1754}; }
    bool DrawsFrames() const override { return true; }
};

} // namespace

TEST_F(PrayRingShot, ThreeOfferingsEachWithItsRing)
{
    SetMerit(40);
    OpenPray();
    Tap("LeftCandleBtn");      // all 40 merit: 40 minutes
    Tap("MiddleADBtn");        // merit spent: free hours
    AdvanceClock(20min);
    Tap("RightADBtn");
    AdvanceClock(10min);
    Seconds(0.3);
    auto frame = engine::Application::Capture();
    ASSERT_TRUE(frame);
    Screenshots::Save(*frame, "pray-rings");
    // The ring starts at the top and runs counter-clockwise: the middle one,
    // half burnt, is lit at its top and at its left, not at its right.
    engine::Vector2 corners[4];
    PrayFind("Smoke/TimeRing")->Rect()->GetWorldCorners(corners);
    RectAreaProbe probe{corners, frame->Height()};
    auto gold = [](const Rgba& c) { return c.r > 180 && c.g > 140; };
    EXPECT_TRUE(gold(probe.At(*frame, 0.5f, 0.985f))) << probe.At(*frame, 0.5f, 0.985f);
    EXPECT_TRUE(gold(probe.At(*frame, 0.015f, 0.5f))) << probe.At(*frame, 0.015f, 0.5f);
    EXPECT_FALSE(gold(probe.At(*frame, 0.985f, 0.5f))) << probe.At(*frame, 0.985f, 0.5f);
}
