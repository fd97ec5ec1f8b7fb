// Spending merit on an offering is one stored write: the record on disk holds
// the spent merit and the lit offering together, or neither, and the total is
// announced only once both are stored. End times summed past the stamp's range
// stop at its last second instead of wrapping into the past.
#include "app/core/MessageManager.h"
#include "app/data/LocalTimestamp.h"
#include "app/data/StoreFixture.h"
#include "app/data/UserDataManager.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <limits>

namespace {

constexpr std::int64_t LastStamp = LocalTimestamp::Last;

class UserDataSpendTest : public StoreFixture {
protected:
    static UserDataManager& Manager() { return UserDataManager::Instance(); }

    // The record as the file holds it, read with plain nettle calls.
    nlohmann::json StoredJson() const
    {
        std::ifstream in(FilePath(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string failure;
        auto json = DecodeWithNettle(text, &failure);
        EXPECT_TRUE(json) << failure;
        return json ? nlohmann::json::parse(*json) : nlohmann::json();
    }
};

TEST_F(UserDataSpendTest, TheStoredRecordHoldsBothOnceTheAnnouncedTotalIsShown)
{
    Manager().UpdateTotalVaue(100);
    std::vector<nlohmann::json> seen;
    MessageManager::CallBack<> onTotal{[&] {
        engine::FrameSteps::Run(engine::FrameStage::BeforeShowing);
        seen.push_back(StoredJson());
    }};
    MessageManager::AddListener("OnHandleTotalMessage", onTotal);
    Manager().SpendOnPrayData(60, 4, 0, 3600, 0);
    MessageManager::RemoveListener("OnHandleTotalMessage", onTotal);

    ASSERT_EQ(seen.size(), 1u) << "one announcement";
    const std::int64_t now = LocalTimestamp::Now();
    EXPECT_EQ(seen[0]["totalValue"], 40);
    ASSERT_EQ(seen[0]["prayDataList"].size(), 1u);
    EXPECT_EQ(seen[0]["prayDataList"][0]["id"], 4);
    EXPECT_EQ(seen[0]["prayDataList"][0]["middleTime"], now + 3600);
    EXPECT_EQ(seen[0]["prayDataList"][0]["leftEndTime"], now);
    EXPECT_EQ(Manager().TotalValue(), 40);
    EXPECT_EQ(Manager().GetPrayData(4)->middleTime, now + 3600);
}

TEST_F(UserDataSpendTest, ACostAboveTheTotalLeavesZeroAndStillLights)
{
    Manager().UpdateTotalVaue(25);
    Manager().SpendOnPrayData(60, 1, 1500, 0, 0);
    EXPECT_EQ(Manager().TotalValue(), 0);
    EXPECT_EQ(Manager().GetPrayData(1)->leftEndTime, LocalTimestamp::Now() + 1500);
    Manager().Release();
    engine::KeyValueStore::Close();
    EXPECT_EQ(Manager().TotalValue(), 0) << "what the next start reads";
    EXPECT_EQ(Manager().GetPrayData(1)->leftEndTime, LocalTimestamp::Now() + 1500);
}

// Where a stamp is counted from.
enum class From { Now, LastStamp };

struct EndCase {
    const char* name;
    From storedFrom;
    int storedOffset;     // the left end stored before, seconds from storedFrom
    int duration;         // seconds added
    From expectedFrom;
    int expectedOffset;   // the left end stored after
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class PrayEndTimeTest : public StoreFixture, public ::testing::WithParamInterface<EndCase> {
protected:
    static std::int64_t Stamp(From from, int offset)
    {
        return (from == From::Now ? LocalTimestamp::Now() : LastStamp) + offset;
    }
};

const EndCase endCases[] = {
    {"ABurntOutSlotStartsFromNow", From::Now, -10, 3600, From::Now, 3600},
    {"ABurningSlotIsLengthenedFromItsEnd", From::Now, 600, 3600, From::Now, 4200},
    {"ASumPastTheLastStampStopsThere", From::LastStamp, -60, 3600, From::LastStamp, 0},
    {"ASumEndingOnTheLastStampIsKept", From::LastStamp, -60, 60, From::LastStamp, 0},
    {"TheLargestDurationIsAddedWhole", From::Now, 0, std::numeric_limits<int>::max(), From::Now, std::numeric_limits<int>::max()},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrayEndTimeTest, ::testing::ValuesIn(endCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_P(PrayEndTimeTest, EndTimesAreSummedWideAndHeldAtTheStampsLimit)
{
    const EndCase& c = GetParam();
    PrayData entry;
    entry.id = 1;
    entry.leftEndTime = Stamp(c.storedFrom, c.storedOffset);
    entry.UpdateTime(c.duration, 0, 0);
    EXPECT_EQ(entry.leftEndTime, Stamp(c.expectedFrom, c.expectedOffset));
    EXPECT_GT(entry.leftEndTime, LocalTimestamp::Now()) << "still burning";
}

} // namespace
