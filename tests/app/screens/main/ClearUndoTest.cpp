// The ↺ buttons clear at once; 撤销 on the strip gives the counts back for a
// few seconds, stored like any strike.
#include "MainScreenFixture.h"

#include "app/screens/main/ClearUndo.h"
#include "engine/storage/KeyValueStore.h"

#include <string>

namespace {

enum class Clears { Day, Total, Both };

// One row of the table. The expected counts are checked three times: in the record, on the screen,
// and in the record again after a restart.
struct UndoCase {
    const char* name;
    Clears clears;
    float undoAfter;           // seconds after the last clear; < 0: never pressed
    int strikesBetween;        // strikes after the clear, before 撤销
    std::int64_t dayAfter, totalAfter;
};

class ClearUndoTest : public MainScreenFixture, public ::testing::WithParamInterface<UndoCase> {
protected:
    // Runs before the screen opens, so it starts from a stored count. Adding to the day's count
    // raises the total as well: 40 here and 60 more in the test make the total 100.
    void BeforeMainScreen() override { UserDataManager::Instance().UpdateDayValue(40); }
    static bool StripShown() { return Find("UndoTip")->ActiveInHierarchy(); }
};

} // namespace

TEST_P(ClearUndoTest, UndoGivesBackExactlyWhatWasClearedAndItIsStored)
{
    const UndoCase& c = GetParam();
    UserDataManager::Instance().UpdateTotalVaue(60); // day 40, total 100
    // Both passes this test and the next, so the two buttons are pressed in turn and a single 撤销
    // has to give back both counts.
    if (c.clears != Clears::Total)
        Press("Top/DayClearBtn");
    if (c.clears != Clears::Day)
        Press("Top/TotalClearBtn");
    EXPECT_EQ(UserDataManager::Instance().DayValue(), c.clears == Clears::Total ? 40 : 0) << "a clear acts at once";
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), c.clears == Clears::Day ? 100 : 0);
    ASSERT_TRUE(StripShown());
    // Each wait lets the mallet land, since a strike counts only at the hit. With two strikes the
    // counts go from 0 to 2, and undo must then give 42 and 102: it adds the cleared amounts back
    // rather than overwriting what was struck since.
    for (int i = 0; i < c.strikesBetween; ++i) {
        Press();
        Seconds(0.3);
    }
    if (c.undoAfter >= 0) {
        Seconds(c.undoAfter);
        Press("UndoTip/UndoBtn");
    } else {
        // Never pressed: wait a little past the strip's time, so that it has to go away by itself
        // and leave the counts cleared.
        Seconds(ClearUndo::UndoSeconds + 0.2f);
    }
    EXPECT_FALSE(StripShown());
    EXPECT_EQ(UserDataManager::Instance().DayValue(), c.dayAfter);
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), c.totalAfter);
    EXPECT_EQ(DayShown(), std::to_string(c.dayAfter));
    EXPECT_EQ(TotalShown(), std::to_string(c.totalAfter));

    Restart();
    EXPECT_EQ(UserDataManager::Instance().DayValue(), c.dayAfter) << "what the next start reads";
    EXPECT_EQ(UserDataManager::Instance().TotalValue(), c.totalAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClearUndoTest,
    ::testing::Values(UndoCase{"DayUndone", Clears::Day, 1, 0, 40, 100},
                      UndoCase{"TotalUndone", Clears::Total, 1, 0, 40, 100},
                      UndoCase{"BothUndoneAtOnce", Clears::Both, 1, 0, 40, 100},
                      UndoCase{"UndoneJustInTime", Clears::Both, ClearUndo::UndoSeconds - 0.5f, 0, 40, 100},
                      UndoCase{"StrikesSinceTheClearStayCounted", Clears::Both, 0.2f, 2, 42, 102},
                      UndoCase{"DayLeftCleared", Clears::Day, -1, 0, 0, 100},
                      UndoCase{"BothLeftCleared", Clears::Both, -1, 0, 0, 0}),
    [](const ::testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });
