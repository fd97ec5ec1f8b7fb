// The record's writer thread: the latest of the snapshots that arrive while it
// works is the one stored, generations go up in the order of the writes, and
// a write on the calling thread goes after everything handed over before it.
#include "app/data/RecordWriter.h"

#include "app/data/StoreFixture.h"
#include "app/data/StoreVersions.h"
#include "app/data/UserData.h"
#include "engine/storage/FileCalls.h"
#include "engine/storage/FileSystem.h"

#include <condition_variable>
#include <mutex>

using Written = JsonDataTool::Written;

namespace {

// Holds the writer in its first sync until Open(), so that snapshots pile up.
class GatedSyncs {
public:
    GatedSyncs()
    {
        engine::FileCalls calls = engine::FileCalls::System();
        calls.fsync = [this](int fd) {
            std::unique_lock lock(mutex_);
            ++syncs_;
            arrived_.notify_all();
            opened_.wait(lock, [this] { return open_; });
            return ::fsync(fd);
        };
        engine::FileCalls::Use(std::move(calls));
    }
    GatedSyncs(const GatedSyncs&) = delete;
    GatedSyncs& operator=(const GatedSyncs&) = delete;
    ~GatedSyncs() { engine::FileCalls::Use(engine::FileCalls::System()); }

    void WaitForTheFirstSync()
    {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [this] { return syncs_ > 0; });
    }
    void Open()
    {
        std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_, opened_;
    int syncs_ = 0;
    bool open_ = false;
};

class RecordWriterTest : public StoreFixture {
protected:
    // A record of `total` merit, its file replaced as the main thread does.
    static RecordSnapshot Replaced(std::int64_t total)
    {
        UserData record;
        record.totalValue = total;
        RecordSnapshot snapshot = *JsonDataTool::Snapshot(Key, record);
        EXPECT_TRUE(JsonDataTool::WriteFile(snapshot, false));
        return snapshot;
    }
    static StoreVersions Versions() { return StoreVersions::Read(Key).value_or(StoreVersions{}); }
    static std::int64_t StoredTotal() { return JsonDataTool::ReadJson<UserData>(Key).totalValue; }

    static constexpr const char* Key = "woodenfish.tavvel";
};

} // namespace

TEST_F(RecordWriterTest, SnapshotsThatArriveWhileItWorksAreCoalescedIntoTheLatest)
{
    RecordWriter writer;
    GatedSyncs disk;
    writer.Submit(Replaced(1));
    disk.WaitForTheFirstSync();
    RecordSnapshot last;
    for (int total = 2; total <= 10; ++total)
        writer.Submit(last = Replaced(total));
    disk.Open();
    writer.Wait();

    EXPECT_EQ(engine::KeyValueStore::GetString(Key), last.cipherText) << "the mirror holds the last snapshot";
    EXPECT_EQ(Versions().file, 2) << "two writes: the first, then the latest of the rest";
    EXPECT_EQ(Versions().mirror, 2);
    RecordWriter::News news = writer.TakeNews();
    EXPECT_TRUE(news.errors.empty());
    EXPECT_EQ(news.latest, Written::Both);
    EXPECT_EQ(StoredTotal(), 10);
}

TEST_F(RecordWriterTest, EveryWriteTakesTheNextGenerationForBothCopies)
{
    RecordWriter writer;
    for (int total = 1; total <= 5; ++total) {
        writer.Submit(Replaced(total));
        writer.Wait();
        EXPECT_EQ(Versions().file, total);
        EXPECT_EQ(Versions().mirror, total);
    }
}

TEST_F(RecordWriterTest, AWriteOnTheCallingThreadGoesAfterWhatWasHandedOver)
{
    RecordWriter writer;
    writer.Submit(Replaced(1));
    writer.Wait();
    writer.Submit(Replaced(2));
    UserData newer;
    newer.totalValue = 3;
    const RecordSnapshot mirrorOnly = *JsonDataTool::Snapshot(Key, newer); // its file write failed
    EXPECT_EQ(writer.WriteMirrorNow(mirrorOnly, false), Written::MirrorOnly);

    EXPECT_EQ(Versions().file, 2) << "the handed-over write went first";
    EXPECT_EQ(Versions().mirror, 3);
    EXPECT_EQ(writer.TakeNews().latest, Written::MirrorOnly) << "the latest news is the latest write";
    EXPECT_EQ(StoredTotal(), 3) << "the next start reads the newer mirror over the file";
}

TEST_F(RecordWriterTest, AFailedSyncIsReportedAndTheMirrorTakesTheRecord)
{
    RecordWriter writer;
    engine::FileCalls calls = engine::FileCalls::System();
    calls.fsync = [](int) {
        errno = EIO;
        return -1;
    };
    engine::FileCalls::Use(std::move(calls));
    writer.Submit(Replaced(4));
    writer.Wait();
    engine::FileCalls::Use(engine::FileCalls::System());

    RecordWriter::News news = writer.TakeNews();
    ASSERT_EQ(news.errors.size(), 1u);
    EXPECT_NE(news.errors[0].find("the record file cannot be written cannot sync"), std::string::npos) << news.errors[0];
    EXPECT_EQ(news.latest, Written::MirrorOnly);
    EXPECT_TRUE(Versions().MirrorIsNewer());
}

TEST_F(RecordWriterTest, ItsEndWaitsForTheLastSnapshot)
{
    RecordSnapshot last;
    {
        RecordWriter writer;
        for (int total = 1; total <= 20; ++total)
            writer.Submit(last = Replaced(total));
    }
    EXPECT_EQ(engine::KeyValueStore::GetString(Key), last.cipherText);
    EXPECT_FALSE(Versions().MirrorIsNewer());
    EXPECT_EQ(StoredTotal(), 20);
}
