/*
 * Checks the player record by itself: its starting values, its local wall-clock stamps, the daily
 * reset, the limits on its counters and the burning times of its offerings. The tests place the
 * clock with StandOn and Advance, and some choose the zone with TimeZone::Use, so expected stamps
 * can be compared to the exact second. Order matters throughout: the zone is chosen before the
 * clock is placed, and the clock is placed before a record is made, because a new record is
 * stamped with the current time.
 */
#include "app/data/UserData.h"

#include "app/data/LocalTimestamp.h"
#include "app/data/StoreFixture.h"

#include <limits>

using engine::LocalDateTime;

namespace {

class UserDataTest : public StoreFixture {
protected:
    // A record whose last reset was at `local` in the current zone.
    static UserData RecordResetAt(const LocalDateTime& local)
    {
        // The clock has to stand on `local` before the record is constructed, since construction
        // sets lastTimestamp. The day value of 42 is there to show later whether a reset cleared
        // it.
        StandOn(local);
        UserData record;
        record.dayValue = 42;
        return record;
    }
};

// Prints down to the minute only, so two times that differ just in their seconds give the same
// text.
std::string Show(const LocalDateTime& t)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return text;
}

} // namespace

TEST_F(UserDataTest, ANewRecordHasTheNewRecordValues)
{
    const UserData record;
    EXPECT_EQ(record.totalValue, 0);
    EXPECT_EQ(record.dayValue, 0);
    for (int value : {record.woodenFishId, record.vibrate, record.sound, record.musicId, record.prayId, record.textId,
                      record.sceneId})
        EXPECT_EQ(value, 1);
    EXPECT_EQ(record.playGameCount, 0);
    EXPECT_EQ(record.showTip, 0);
    // Exact equality works only while the test clock stands still between the construction and
    // this line.
    EXPECT_EQ(record.lastTimestamp, LocalTimestamp::Now());
    EXPECT_TRUE(record.prayDataList.empty());
}

TEST_F(UserDataTest, TimeStampsCountLocalWallClockSecondsFromTheLocalEpoch)
{
    // Offsets written out by hand: the zone's offset now minus its offset on 1970-01-01.
    struct Case {
        const char* zone;
        LocalDateTime local;
        long shift; // stamp minus Unix seconds
    };
    // The shift is the present offset minus the 1970 offset. For New York in July that is -4 h
    // minus -5 h, so +3600 seconds; in December both are -5 h and the shift is 0.
    const Case cases[] = {
        {"UTC", {2026, 7, 1, 10, 0, 0}, 0},
        {"Asia/Shanghai", {2026, 7, 1, 10, 0, 0}, 0},            // +8 then and now
        {"Europe/Berlin", {2026, 1, 15, 10, 0, 0}, 0},           // +1 then and in winter
        {"Europe/Berlin", {2026, 7, 15, 10, 0, 0}, 3600},        // +2 in summer
        {"America/New_York", {2026, 7, 15, 10, 0, 0}, 3600},     // -5 then, -4 in summer
        {"America/New_York", {2026, 12, 15, 10, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        // The zone comes first because StandOn reads the local time in the current zone.
        engine::TimeZone::Use(c.zone);
        StandOn(c.local);
        // At 999 ms past the second, a stamp that rounded instead of truncating would be one
        // second too high.
        Advance(std::chrono::milliseconds(999)); // fractions are truncated
        const std::int64_t unixSeconds = engine::Clock::NowUnixSeconds();
        EXPECT_EQ(LocalTimestamp::Now(), unixSeconds + c.shift) << c.zone << " " << Show(c.local);
        const LocalDateTime back = LocalTimestamp::ToLocal(LocalTimestamp::Now());
        EXPECT_EQ(Show(back), Show(c.local)) << c.zone << ": a stamp reads back as the wall clock it was taken at";
    }
}

TEST_F(UserDataTest, TheDayRuleComparesWholeLocalDates)
{
    struct Case {
        const char* zone;
        LocalDateTime lastReset;
        LocalDateTime start;
        bool reset;
    };
    // Several rows separate the local date from the UTC date. Shanghai's 23:59 on June 30 and
    // 00:00 on July 1 are 15:59 and 16:00 UTC on the same day, yet the day value resets. Berlin's
    // 00:30 and 23:30 on July 10 fall on two UTC days, yet it does not. The rows that go back in
    // time show that an earlier date never resets, even when its day of the month is higher.
    const Case cases[] = {
        {"UTC", {2026, 12, 31, 23, 59, 0}, {2027, 1, 1, 0, 1, 0}, true},        // year end
        {"Europe/Berlin", {2026, 12, 31, 23, 59, 0}, {2027, 1, 1, 0, 1, 0}, true},
        {"UTC", {2026, 1, 31, 12, 0, 0}, {2026, 2, 1, 8, 0, 0}, true},          // month end
        {"UTC", {2026, 3, 15, 12, 0, 0}, {2026, 3, 14, 12, 0, 0}, false},       // clock back a day
        {"UTC", {2026, 3, 15, 12, 0, 0}, {2026, 2, 20, 12, 0, 0}, false},       // back a month, later day of month
        {"UTC", {2026, 3, 15, 12, 0, 0}, {2026, 2, 10, 12, 0, 0}, false},       // back a month, earlier day
        {"UTC", {2027, 1, 3, 9, 0, 0}, {2026, 12, 2, 9, 0, 0}, false},          // back a month over the year end
        {"UTC", {2027, 1, 1, 0, 1, 0}, {2026, 12, 31, 23, 0, 0}, false},        // back over the year end
        {"UTC", {2027, 6, 15, 9, 0, 0}, {2026, 6, 16, 9, 0, 0}, false},         // back a year, later day
        {"UTC", {2038, 1, 19, 3, 14, 0}, {2038, 1, 19, 3, 15, 0}, false},       // over the 32-bit limit, same day
        {"UTC", {2038, 1, 19, 3, 14, 0}, {2038, 1, 20, 0, 0, 1}, true},         // the next day after it
        {"UTC", {2039, 3, 1, 8, 0, 0}, {2039, 3, 1, 22, 0, 0}, false},
        {"UTC", {9999, 12, 30, 8, 0, 0}, {9999, 12, 31, 8, 0, 0}, true},
        {"UTC", {2026, 5, 5, 0, 0, 1}, {2026, 5, 5, 23, 59, 59}, false},        // same day
        {"Europe/Berlin", {2026, 7, 9, 23, 30, 0}, {2026, 7, 10, 8, 0, 0}, true},     // summer, local midnight
        {"Europe/Berlin", {2026, 7, 10, 0, 30, 0}, {2026, 7, 10, 23, 30, 0}, false},  // UTC days differ, local not
        {"Europe/Berlin", {2026, 3, 28, 23, 30, 0}, {2026, 3, 29, 3, 30, 0}, true},   // over the spring change
        {"America/New_York", {2026, 11, 1, 0, 30, 0}, {2026, 11, 1, 23, 30, 0}, false}, // over the autumn change
        {"Asia/Shanghai", {2026, 6, 30, 23, 59, 0}, {2026, 7, 1, 0, 0, 0}, true},
        {"Asia/Shanghai", {2026, 7, 1, 0, 0, 0}, {2026, 7, 1, 7, 59, 0}, false},      // UTC still on June 30
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + Show(c.lastReset) + " -> " + Show(c.start));
        engine::TimeZone::Use(c.zone);
        UserData record = RecordResetAt(c.lastReset);
        // Kept so that the branch without a reset can prove the stamp was left alone, not merely
        // set to a similar time.
        const std::int64_t resetStamp = record.lastTimestamp;

        StandOn(c.start);
        record.UpdateLastTimestamp();
        // A reset clears the day value and moves the stamp together; otherwise both stay. After
        // the clock goes back, the record therefore keeps its later stamp.
        if (c.reset) {
            EXPECT_EQ(record.dayValue, 0);
            EXPECT_EQ(record.lastTimestamp, LocalTimestamp::Now());
        } else {
            EXPECT_EQ(record.dayValue, 42);
            EXPECT_EQ(record.lastTimestamp, resetStamp);
        }
    }
}

// The stamp marks the last reset, not the last start. The 07:00 start resets and stamps the
// record; the 22:00 start on the same date changes nothing, so the 10 added between them survives
// and the stamp's hour is still 7.
TEST_F(UserDataTest, LaterStartsOnTheResetDayCompareAgainstTheReset)
{
    UserData record = RecordResetAt({2026, 3, 14, 9, 0, 0});
    StandOn({2026, 3, 15, 7, 0, 0});
    record.UpdateLastTimestamp();
    record.UpdateDayValue(10);
    StandOn({2026, 3, 15, 22, 0, 0});
    record.UpdateLastTimestamp();
    EXPECT_EQ(record.dayValue, 10);
    EXPECT_EQ(LocalTimestamp::ToLocal(record.lastTimestamp).hour, 7);
}

TEST_F(UserDataTest, TheTotalClampsAtZeroAndTheDayValueNever)
{
    struct Case {
        std::int64_t total;
        int delta;
        std::int64_t expected;
    };
    // The total is held between 0 and the 64-bit maximum: 30 - 60 gives 0, and the maximum plus 1
    // stays at the maximum instead of overflowing. The row with 5000000000 needs more than 32
    // bits, and the smallest int checks that the largest possible subtraction also ends at 0.
    const Case cases[] = {
        {30, -60, 0}, {30, -30, 0}, {30, -29, 1}, {0, -1, 0}, {0, 1000, 1000},
        {5000000000LL, -1, 4999999999LL}, {0, std::numeric_limits<int>::min(), 0},
        {std::numeric_limits<std::int64_t>::max(), 1, std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) {
        UserData record;
        record.totalValue = c.total;
        record.UpdateTotalValue(c.delta);
        EXPECT_EQ(record.totalValue, c.expected) << c.total << " + " << c.delta;
    }
    UserData record;
    // The day value has no lower limit, so 0 - 5 is stored as -5.
    record.UpdateDayValue(-5);
    EXPECT_EQ(record.dayValue, -5);
}

TEST_F(UserDataTest, AnOfferingForANewIdIsAppendedFromNow)
{
    UserData record;
    // An entry with another id is already present, so the new one must land at index 1 and leave
    // this one in place.
    record.prayDataList.emplace_back(3, 10, 10, 10);
    record.UpdatePrayData(7, 0, 3600, 0);
    const std::int64_t now = LocalTimestamp::Now();
    ASSERT_EQ(record.prayDataList.size(), 2u);
    const PrayData& entry = record.prayDataList[1];
    EXPECT_EQ(entry.id, 7);
    EXPECT_EQ(entry.leftEndTime, now);
    EXPECT_EQ(entry.rightEndTime, now);
    EXPECT_EQ(entry.middleTime, now + 3600);
    // Compares addresses: GetPrayData returns a pointer into the record's own list, not to a copy,
    // and null for an id that is not there.
    EXPECT_EQ(record.GetPrayData(7), &entry);
    EXPECT_EQ(record.GetPrayData(8), nullptr);
}

TEST_F(UserDataTest, ABurningOfferingIsLengthenedAndABurntOutOneRestartsFromNow)
{
    UserData record;
    record.UpdatePrayData(1, 600, 600, 600); // all three end in 10 minutes
    Advance(std::chrono::minutes(30));        // now burnt out for 20 minutes
    record.UpdatePrayData(2, 600, 600, 600);
    const std::int64_t now = LocalTimestamp::Now();

    // Each end is extended from the later of its stored value and now. Offering 2 has 600 seconds
    // left, so 600 + 3600 = 4200 seconds, or 70 minutes from now. Offering 1 ended 20 minutes ago,
    // so it gets just the 60 minutes.
    record.UpdatePrayData(1, 3600, 0, 0);
    record.UpdatePrayData(2, 3600, 0, 0);
    // These references are taken after the last update, because appending an entry can move the
    // list's storage and leave earlier references dangling.
    const PrayData& burntOut = *record.GetPrayData(1);
    const PrayData& burning = *record.GetPrayData(2);
    EXPECT_EQ(burning.leftEndTime, now + 70 * 60);
    EXPECT_EQ(burning.middleTime, now + 600) << "a zero duration leaves a burning end unchanged";
    EXPECT_EQ(burning.rightEndTime, now + 600);
    EXPECT_EQ(burntOut.leftEndTime, now + 60 * 60);
    EXPECT_EQ(burntOut.middleTime, now) << "a zero duration moves a burnt-out end up to now";
    EXPECT_EQ(burntOut.rightEndTime, now);
}

TEST_F(UserDataTest, OfTwoEntriesWithOneIdTheFirstIsReadAndUpdated)
{
    UserData record;
    record.prayDataList.emplace_back(5, 0, 0, 0);
    record.prayDataList.emplace_back(5, 0, 0, 0);
    record.UpdatePrayData(5, 100, 0, 0);
    EXPECT_EQ(record.GetPrayData(5), &record.prayDataList[0]);
    EXPECT_EQ(record.prayDataList[0].leftEndTime, LocalTimestamp::Now() + 100);
    // The constructor's times count from now, as the update's do, so an entry built with zeros
    // ends at the current time. Had the update touched this second entry too, it would read now +
    // 100.
    EXPECT_EQ(record.prayDataList[1].leftEndTime, LocalTimestamp::Now());
}
