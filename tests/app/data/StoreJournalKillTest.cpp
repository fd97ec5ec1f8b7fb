// The player record and its journal after a kill at any moment of a run of
// strikes, an offering lit with merit, more strikes and a fold: the next start
// reads every count a frame showed, the merit spent and the offering lit go
// together, and the counters agree with each other.
#include "app/data/UserDataManager.h"

#include "app/data/KeptAside.h"
#include "app/data/StoreFixture.h"
#include "support/PowerCutFileCalls.h"

#include <functional>
#include <vector>

using engine::LogType;

namespace {

class StoreJournalKill : public StoreFixture, public ::testing::WithParamInterface<int> {
protected:
    static UserDataManager& Manager() { return UserDataManager::Instance(); }
};

constexpr int Cost = 3;
constexpr int Offering = 1;

} // namespace

TEST_P(StoreJournalKill, TheNextStartReadsEveryShownCount)
{
    for (int i = 0; i < 10; ++i)
        Manager().UpdateDayValue(1);
    Manager().Flush();
    std::int64_t shownDay = Manager().DayValue(); // the last strike count a frame showed before the kill
    bool shownLit = false;                        // a frame showed the offering lit before the kill
    std::int64_t mostDay = shownDay;              // the most strikes ever counted
    {
        PowerCutFileCalls disk(JsonFolder(), folder.Path() + "/prefs.sqlite");
        disk.CutAtCall(GetParam());
        auto strike = [] { Manager().UpdateDayValue(1); };
        const std::vector<std::function<void()>> steps = {
            strike, strike, strike,
            [] { Manager().SpendOnPrayData(Cost, Offering, 60, 60, 60); },
            strike, strike,
            [] { Manager().Flush(); }, // the fold
            strike, strike, strike};
        for (const auto& step : steps) {
            step();
            ShowFrame();
            mostDay = Manager().DayValue();
            if (disk.Cut())
                break;
            shownDay = Manager().DayValue();
            shownLit = static_cast<bool>(Manager().GetPrayData(Offering));
        }
        ASSERT_TRUE(disk.Cut()) << "the run made only " << disk.Calls() << " calls";
        Manager().Release();
        engine::KeyValueStore::Close();
        disk.RestoreAsKilled();
    }
    log.Clear();
    const std::int64_t day = Manager().DayValue();
    const bool lit = static_cast<bool>(Manager().GetPrayData(Offering));
    EXPECT_GE(day, shownDay) << "every strike a frame showed is kept";
    EXPECT_LE(day, mostDay);
    EXPECT_TRUE(lit || !shownLit) << "the offering a frame showed is kept";
    EXPECT_EQ(Manager().TotalValue(), day - (lit ? Cost : 0)) << "merit spent and offering lit go together";
    EXPECT_EQ(log.Count(LogType::Error), 0) << "the record reads";
    EXPECT_TRUE(KeptAside::List(FilePath()).empty()) << "nothing was kept aside as unreadable";
}

// Every call of the run (about fifty) one by one.
INSTANTIATE_TEST_SUITE_P(Run, StoreJournalKill, ::testing::Range(1, 49),
                         [](const ::testing::TestParamInfo<int>& info) { return "Call" + std::to_string(info.param); });
