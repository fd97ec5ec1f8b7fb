// Spending merit on an offering is one stored write: the record on disk holds
// the spent merit and the lit offering together, or neither, and the total is
// announced only once both are stored.
#include "app/core/MessageManager.h"
#include "app/data/LocalTimestamp.h"
#include "app/data/StoreFixture.h"
#include "app/data/UserDataManager.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace {

class UserDataSpendTest : public StoreFixture {
protected:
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

} // namespace
