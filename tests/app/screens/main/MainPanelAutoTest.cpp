// The automatic strikes of a rewarded grant: 180 of them, one per second of
// game time, on one looping timer; a grant while strikes remain adds to them.
// Minutes of game time run on a small frame and coarse steps.
#include "app/screens/main/MainScreenFixture.h"

namespace {

// The checks fall between whole seconds, not on them, so that a strike landing a frame early or
// late does not change the expected count.
class MainPanelAutoTest : public MainScreenFixture {
protected:
    float FrameStep() const override { return 0.05f; }
    engine::Vector2 WindowSize() const override { return {90, 195}; }
    // The ad manager's debug switch: a rewarded video is granted at once.
    void ChangeSettings(std::string& settings) override { AppSettings::Set(settings, "is_debug", "true"); }

    void Grant() { Press("Bottom/ADBtn"); }
    static std::int64_t Day() { return UserDataManager::Instance().DayValue(); }
};

} // namespace

TEST_F(MainPanelAutoTest, OneGrantStrikesOncePerSecondOneHundredEightyTimes)
{
    // Other timers may already be running, so the tests compare with this number instead of
    // expecting zero or one.
    int otherTimers = engine::Timers::ActiveCount();
    Grant();
    Seconds(0.9);
    EXPECT_EQ(Day(), 0) << "the first strike comes a second after the grant";
    Seconds(0.3);
    EXPECT_EQ(Day(), 1);
    EXPECT_EQ(DayShown(), "1");
    EXPECT_EQ(Knocks().size(), 1u);
    EXPECT_EQ(Vibrations(), 1);
    Seconds(1.0);
    EXPECT_EQ(Day(), 2);
    // 0.9 + 0.3 + 1.0 + 177.0 is 179.2 s after the grant, so 179 strikes have fallen; one more
    // second brings the last.
    Seconds(177.0);
    EXPECT_EQ(Day(), 179);
    Seconds(1.0);
    EXPECT_EQ(Day(), 180);
    EXPECT_EQ(TotalShown(), "180");
    EXPECT_EQ(engine::Timers::ActiveCount(), otherTimers) << "the timer stopped with its last strike";
    Seconds(30.0);
    EXPECT_EQ(Day(), 180);
    EXPECT_EQ(Knocks().size(), 180u);
    EXPECT_EQ(Vibrations(), 180);
}

TEST_F(MainPanelAutoTest, ASecondGrantSixtySecondsInAddsToTheRemainder)
{
    int otherTimers = engine::Timers::ActiveCount();
    Grant();
    Seconds(60.5);
    EXPECT_EQ(Day(), 60);
    // At 60.5 s, 60 strikes are done and 120 remain; this grant makes that 300. The next checks
    // fall at 299.5 s and 360.5 s, hence 299 and 360 strikes.
    Grant();
    EXPECT_EQ(engine::Timers::ActiveCount(), otherTimers + 1) << "still one timer";
    Seconds(239.0);
    EXPECT_EQ(Day(), 299);
    Seconds(61.0);
    EXPECT_EQ(Day(), 360) << "60 + 300 strikes, the last 360 s after the first grant";
    Seconds(20.0);
    EXPECT_EQ(Day(), 360);
    EXPECT_EQ(TotalShown(), "360");
}

TEST_F(MainPanelAutoTest, PressesDuringAutomaticStrikesCountToo)
{
    Grant();
    Seconds(10.2);
    Press();
    Press();
    // Long enough for both swings to land, yet short of the eleventh automatic strike: 10
    // automatic and 2 pressed make 12.
    Seconds(0.5);
    EXPECT_EQ(Day(), 12);
}

TEST_F(MainPanelAutoTest, AGrantAfterTheLastStrikeStartsAFreshRun)
{
    int otherTimers = engine::Timers::ActiveCount();
    Grant();
    Seconds(181.0);
    ASSERT_EQ(Day(), 180);
    // Nothing remains of the first run, so this grant has to start the timer again, and the timer
    // must be gone once more after 180 strikes.
    Grant();
    Seconds(180.5);
    EXPECT_EQ(Day(), 360);
    EXPECT_EQ(engine::Timers::ActiveCount(), otherTimers);
}

TEST_F(MainPanelAutoTest, TheConfirmationBoxContinuesWithAutomaticStrikes)
{
    // The box is switched on directly, so the test covers only what its buttons do.
    Find("FeedBackObj")->SetActive(true);
    Press("FeedBackObj/Dialog/ContinueBtn");
    EXPECT_FALSE(Find("FeedBackObj")->ActiveSelf());
    Seconds(181.0);
    EXPECT_EQ(Day(), 180);

    Find("FeedBackObj")->SetActive(true);
    Press("FeedBackObj/Dialog/CancleBtn");
    EXPECT_FALSE(Find("FeedBackObj")->ActiveSelf());
    // Three seconds would show two or three strikes if cancel had started a run.
    Seconds(3.0);
    EXPECT_EQ(Day(), 180) << "cancel grants nothing";
}

TEST_F(MainPanelAutoTest, TheMeritGrantAddsAThousandAtOnce)
{
    // The merit goes straight into both counts, with no swing to wait for. The next strike
    // therefore finds the day past 999 and its text is gold.
    Press("Bottom/FeedADBtn");
    EXPECT_EQ(Day(), 1000);
    EXPECT_EQ(DayShown(), "1000");
    EXPECT_EQ(TotalShown(), "1000");
    EXPECT_TRUE(Knocks().empty()) << "no strike";
    Press();
    Seconds(0.2);
    EXPECT_EQ(DayShown(), "1001");
    EXPECT_EQ(Items()[0]->GetComponent<engine::Text>()->GetColor(), Common::GoldColor);
}
