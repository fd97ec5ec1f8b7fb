// The prayer screen drawn headless in the desktop window's size (405 × 877):
// nothing lit, all three slots burning, and merit spent with one candle still
// burning; checked by pixels, and written as pictures when asked for
// (support/Screenshots.h).
#include "app/screens/pray/PrayScreenFixture.h"

#include "support/RenderTestPixels.h"
#include "support/Screenshots.h"

using namespace std::chrono_literals;

namespace {

class PrayPanelShot : public PrayScreenFixture {
protected:
    engine::Vector2 WindowSize() const override { return {405, 877}; }

    std::shared_ptr<engine::Texture> Shoot(const std::string& name)
    {
        auto frame = engine::Application::Capture();
        if (frame)
            Screenshots::Save(*frame, name);
        return frame;
    }
    // Mean colour of the frame over a node's rectangle (a band of it when `share` < 1, from its bottom).
    static Rgba MeanOver(const engine::Texture& frame, const std::string& path, float shareFrom = 0, float shareTo = 1)
    {
        engine::Vector2 corners[4];
        PrayFind(path)->Rect()->GetWorldCorners(corners);
        const float bottom = corners[0].y + (corners[2].y - corners[0].y) * shareFrom;
        const float top = corners[0].y + (corners[2].y - corners[0].y) * shareTo;
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = int(bottom); y < int(top); ++y)
            for (int x = int(corners[0].x); x < int(corners[2].x); ++x, ++n) {
                Rgba c = PixelAt(frame, x, frame.Height() - 1 - y);
                r += c.r, g += c.g, b += c.b;
            }
        return n ? Rgba{int(r / n), int(g / n), int(b / n), 255} : Rgba{};
    }
    static int Brightness(const Rgba& c) { return c.r + c.g + c.b; }
    // A gold offering pill or a dark free-hour pill, read beside its label.
    static bool GoldPill(const engine::Texture& frame, const std::string& path)
    {
        Rgba c = MeanOver(frame, path, 0.15f, 0.3f);
        return c.r > 150 && c.g > 100;
    }
};

} // namespace

TEST_F(PrayPanelShot, NothingLit)
{
    SetMerit(300);
    OpenPray();
    Seconds(0.5);
    auto frame = Shoot("pray-screen-idle");
    ASSERT_TRUE(frame);
    for (const char* button : {"LeftCandleBtn", "MiddleBtn", "RightCandleBtn"})
        EXPECT_TRUE(GoldPill(*frame, button)) << button;
    // Above the unlit wicks: no flame.
    Rgba aboveWick = MeanOver(*frame, "LeftCandle/Flame", 0.3f, 0.7f);
    EXPECT_LT(aboveWick.b, 200) << aboveWick;
    EXPECT_EQ(ErrorsSinceBoot(), std::vector<std::string>{});
}

TEST_F(PrayPanelShot, AllThreeSlotsBurning)
{
    SetMerit(300);
    OpenPray();
    Seconds(0.5);
    auto idle = engine::Application::Capture();
    Tap("LeftCandleBtn");
    Tap("MiddleBtn");
    Tap("RightCandleBtn");
    AdvanceClock(17min + 23s);
    Seconds(1.5);
    auto frame = Shoot("pray-screen-burning");
    ASSERT_TRUE(frame);
    EXPECT_EQ(LeftTime(), "00:42:37");
    for (const char* flame : {"LeftCandle/Flame", "RightCandle/Flame"}) {
        Rgba core = MeanOver(*frame, flame, 0.3f, 0.5f);
        EXPECT_GT(core.r, 230) << flame << core;
        EXPECT_GT(core.g, 190) << flame << core;
    }
    // The smoke pales what lies behind it, above the sticks.
    const int before = Brightness(MeanOver(*idle, "Smoke/Wisps", 0.1f, 0.5f));
    const int after = Brightness(MeanOver(*frame, "Smoke/Wisps", 0.1f, 0.5f));
    EXPECT_GT(after, before + 15) << before << " → " << after;
    // The candles' glow warms the hall around them.
    EXPECT_GT(Brightness(MeanOver(*frame, "LeftCandle/Glow")), Brightness(MeanOver(*idle, "LeftCandle/Glow")) + 10);
}

TEST_F(PrayPanelShot, NoMeritLeftOffersFreeHours)
{
    SetMerit(60);
    OpenPray();
    Tap("LeftCandleBtn");
    ASSERT_EQ(UserDataManager::Instance().TotalValue(), 0);
    AdvanceClock(8min + 41s);
    Seconds(0.5);
    auto frame = Shoot("pray-screen-no-merit");
    ASSERT_TRUE(frame);
    EXPECT_TRUE(GoldPill(*frame, "LeftCandleBtn")) << "the burning slot keeps its offering";
    EXPECT_FALSE(GoldPill(*frame, "MiddleADBtn"));
    EXPECT_FALSE(GoldPill(*frame, "RightADBtn"));
    EXPECT_EQ(PrayTotal(), "0");
}
