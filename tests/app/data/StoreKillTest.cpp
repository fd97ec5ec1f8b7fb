#include "app/data/UserDataManager.h"

#include "app/data/JsonDataTool.h"
#include "app/data/StoreFixture.h"
#include "engine/storage/FileSystem.h"
#include "engine/time/FrameSteps.h"

#include <csignal>
#include <random>

#include <sys/wait.h>
#include <unistd.h>

using engine::LogType;

namespace {

class StoreKillTest : public StoreFixture {};

// The child's work: strike as fast as it can, telling the parent each total
// as a frame shows it, once the steps before showing have run (and so it is
// stored).
[[noreturn]] void StrikeForever(int reportFd)
{
    engine::Log::SetEnabled(false);
    UserDataManager& manager = UserDataManager::Instance();
    for (;;) {
        manager.UpdateDayValue(1);
        engine::FrameSteps::Run(engine::FrameStage::BeforeShowing);
        const std::int64_t total = manager.TotalValue();
        if (write(reportFd, &total, sizeof total) != sizeof total)
            _exit(1);
    }
}

} // namespace

TEST_F(StoreKillTest, AProcessKilledWhileWritingNeverLosesOrCorruptsTheRecord)
{
    constexpr int Kills = 50;
    std::mt19937 random(20260505u);
    std::int64_t stored = 0; // the highest total a child reported as stored

    for (int round = 0; round < Kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        // The child opens its own database connection and record.
        engine::KeyValueStore::Close();
        if (UserDataManager::HasInstance())
            UserDataManager::Instance().Release();

        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            StrikeForever(report[1]);
        }
        close(report[1]);

        // Let it store a random number of strikes, then kill it part-way into the
        // next one, at a random depth.
        const int strikes = std::uniform_int_distribution<int>(1, 12)(random);
        std::int64_t total = 0;
        for (int i = 0; i < strikes; ++i)
            ASSERT_EQ(read(report[0], &total, sizeof total), static_cast<ssize_t>(sizeof total));
        for (int spin = std::uniform_int_distribution<int>(0, 400000)(random); spin > 0; --spin)
            asm volatile("" ::: "memory");
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Totals it stored after the ones we waited for count as stored too.
        for (std::int64_t more = 0; read(report[0], &more, sizeof more) == sizeof more;)
            total = more;
        close(report[0]);
        ASSERT_GT(total, stored) << "the child went on from the stored record";
        stored = total;

        log.Clear();
        const UserData record = JsonDataTool::ReadJson<UserData>("woodenfish.tavvel");
        EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0) << "the file itself reads back";
        EXPECT_GE(record.totalValue, stored) << "nothing stored is lost";
        EXPECT_LE(record.totalValue, stored + 1) << "at most the strike in flight is added";
        EXPECT_EQ(record.dayValue, record.totalValue);
        stored = record.totalValue;
    }
    auto files = engine::FileSystem::List(JsonFolder());
    std::erase(files, "woodenfish.tavvel.tmp");         // the write in flight at the last kill
    std::erase(files, "woodenfish.tavvel.journal.tmp"); // the journal's restart in flight then
    EXPECT_EQ(files, (std::vector<std::string>{"woodenfish.tavvel", "woodenfish.tavvel.journal"}))
        << "nothing was moved aside";
}
