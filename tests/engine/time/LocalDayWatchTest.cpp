// The local day's change under a running app: seen once at the local
// midnight, across month and year ends, in a zone whose clocks jump at
// midnight, and when the clock is set to another day; and a resting window
// woken for it.
#include "support/CaseNames.h"
#include "support/SceneFixture.h"

#include "engine/time/FrameSteps.h"
#include "engine/time/LocalDayWatch.h"

#include <chrono>
#include <string>

using namespace engine;
using std::chrono::milliseconds;

namespace {

void StandOn(const LocalDateTime& local)
{
    Clock::SetFixed(Clock::TimePoint(std::chrono::seconds(TimeZone::FromLocal(local))));
}

struct DayCase {
    std::string name;
    std::string zone;
    LocalDateTime start;      // where the watch begins
    double toMidnight;        // the seconds it counts to the next local midnight
    long long stepMs;         // then the clock moves this far
    bool changed;             // and the watch tells a new day
};

class LocalDayWatchTest : public SceneFixture {};
class LocalDayWatchCases : public SceneFixture, public ::testing::WithParamInterface<DayCase> {};

} // namespace

TEST_P(LocalDayWatchCases, TellsANewDayOnceWhenTheDateChanges)
{
    const DayCase& c = GetParam();
    TimeZone::Use(c.zone);
    StandOn(c.start);
    LocalDayWatch watch;
    EXPECT_NEAR(watch.SecondsToMidnight(), c.toMidnight, 1e-6);
    EXPECT_FALSE(watch.Changed()) << "nothing moved yet";

    Clock::Advance(milliseconds(c.stepMs));
    EXPECT_EQ(watch.Changed(), c.changed);
    EXPECT_FALSE(watch.Changed()) << "a change is told once";
    if (c.changed)
        EXPECT_GT(watch.SecondsToMidnight(), 0) << "the next midnight is ahead again";
}

INSTANTIATE_TEST_SUITE_P(Days, LocalDayWatchCases,
    ::testing::Values(
        DayCase{"ASecondBeforeMidnightStaysTheSameDay", "Asia/Shanghai", {2026, 5, 5, 23, 59, 58}, 2, 1999, false},
        DayCase{"MidnightIsANewDay", "Asia/Shanghai", {2026, 5, 5, 23, 59, 58}, 2, 2000, true},
        DayCase{"TheYearEndIsANewDay", "Europe/Berlin", {2026, 12, 31, 23, 59, 59}, 1, 1000, true},
        DayCase{"TheEndOfFebruaryIsANewDay", "Europe/Berlin", {2028, 2, 28, 23, 0, 0}, 3600, 3600 * 1000, true},
        // Clocks there went from 23:59:59 straight to 01:00 on 2018-11-04.
        DayCase{"AMidnightSkippedByTheClocksIsStillANewDay", "America/Sao_Paulo", {2018, 11, 3, 23, 59, 30}, 30, 30 * 1000, true},
        DayCase{"ANightWhenTheClocksGoBackIsOneDay", "Europe/Berlin", {2026, 10, 25, 1, 30, 0}, 23.5 * 3600, 2 * 3600 * 1000, false},
        DayCase{"TheClockSetBackADayIsAnotherDay", "Asia/Shanghai", {2026, 5, 5, 12, 0, 0}, 12 * 3600, -24 * 3600 * 1000LL, true},
        DayCase{"TheClockSetBackWithinTheDayIsTheSameDay", "Asia/Shanghai", {2026, 5, 5, 12, 0, 0}, 12 * 3600, -3600 * 1000, false},
        DayCase{"AJumpOfAWeekIsOneChange", "Asia/Shanghai", {2026, 5, 5, 12, 0, 0}, 12 * 3600, 7 * 24 * 3600 * 1000LL, true}),
    CaseName());

TEST_F(LocalDayWatchTest, ARestingLoopIsWokenAtTheNextMidnight)
{
    TimeZone::Use("Asia/Shanghai");
    StandOn({2026, 5, 5, 23, 0, 0});
    {
        LocalDayWatch watch;
        ASSERT_TRUE(FrameSteps::Need().Seconds().has_value());
        EXPECT_NEAR(*FrameSteps::Need().Seconds(), 3600, 1e-6);
        Clock::Advance(milliseconds(3599 * 1000));
        EXPECT_NEAR(*FrameSteps::Need().Seconds(), 1, 1e-6);
    }
    EXPECT_TRUE(FrameSteps::Need().IsNone()) << "a watch that is gone wakes nobody";
}
