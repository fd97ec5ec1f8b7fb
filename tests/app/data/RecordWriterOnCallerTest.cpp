// The record writer where the process has no threads (a browser page): the
// file holds each snapshot when Submit returns, the syncs keep their pace and
// run when the news is taken, a refused file leaves the mirror holding the
// snapshot, and the end stores the last one.
#include "app/data/RecordWriter.h"

#include "app/data/RecordWriterFixture.h"
#include "engine/storage/FileCalls.h"

#include <chrono>
#include <thread>

using Written = JsonDataTool::Written;

namespace {

constexpr auto OnCaller = RecordWriter::Stages::OnCaller;

} // namespace

TEST_F(RecordWriterTest, OnTheCallerTheFileHoldsEachSnapshotWhenSubmitReturnsAndSyncsKeepTheirPace)
{
    RecordWriter writer(OnCaller);
    for (int total = 1; total <= 5; ++total) {
        const RecordSnapshot snapshot = Record(total);
        writer.Submit(snapshot);
        EXPECT_EQ(FileText(), AsStored(snapshot)) << "total " << total;
    }
    EXPECT_EQ(Versions().file, 1) << "the first round at once, the rest within its pace wait";
    writer.Wait();
    EXPECT_EQ(Versions().file, 2) << "the latest of the rest in one round";
    EXPECT_EQ(Versions().mirror, 2);
    EXPECT_EQ(StoredTotal(), 5);
}

TEST_F(RecordWriterTest, OnTheCallerADueSyncRunsWhenTheNewsIsTaken)
{
    RecordWriter writer(OnCaller);
    const auto firstRound = std::chrono::steady_clock::now();
    writer.Submit(Record(1));
    const RecordSnapshot second = Record(2);
    writer.Submit(second);
    EXPECT_EQ(writer.TakeNews().latest, Written::Both) << "the first round";
    // Seen only while the pace lasts: on a busy disk the first round can outlast it.
    if (std::chrono::steady_clock::now() < firstRound + RecordWriter::Pace)
        EXPECT_NE(engine::KeyValueStore::GetString(Key), second.cipherText) << "the second waits for the pace";

    std::this_thread::sleep_for(RecordWriter::Pace + std::chrono::milliseconds(20));
    const RecordWriter::News news = writer.TakeNews();
    EXPECT_EQ(news.latest, Written::Both);
    EXPECT_EQ(engine::KeyValueStore::GetString(Key), second.cipherText);
    EXPECT_EQ(Versions().mirror, 2);
}

TEST_F(RecordWriterTest, OnTheCallerAFileThatCannotBeWrittenLeavesTheMirrorHoldingItWhenSubmitReturns)
{
    RecordWriter writer(OnCaller);
    writer.Submit(Record(1));
    writer.TakeNews();
    engine::FileCalls calls = engine::FileCalls::System();
    calls.open = [](const char*, int, mode_t) {
        errno = ENOSPC;
        return -1;
    };
    engine::FileCalls::Use(std::move(calls));
    const RecordSnapshot refused = Record(2);
    writer.Submit(refused);
    const std::string mirror = engine::KeyValueStore::GetString(Key);
    engine::FileCalls::Use(engine::FileCalls::System());

    EXPECT_EQ(mirror, refused.cipherText);
    EXPECT_TRUE(Versions().MirrorIsNewer());
    const RecordWriter::News news = writer.TakeNews();
    ASSERT_FALSE(news.errors.empty());
    EXPECT_NE(news.errors[0].find("the record file cannot be written"), std::string::npos) << news.errors[0];
    EXPECT_EQ(news.latest, Written::MirrorOnly);
    EXPECT_EQ(StoredTotal(), 2);
}

TEST_F(RecordWriterTest, OnTheCallerItsEndStoresTheLastSnapshot)
{
    RecordSnapshot last;
    {
        RecordWriter writer(OnCaller);
        for (int total = 1; total <= 20; ++total)
            writer.Submit(last = Record(total));
    }
    EXPECT_EQ(engine::KeyValueStore::GetString(Key), last.cipherText);
    EXPECT_FALSE(Versions().MirrorIsNewer());
    EXPECT_EQ(StoredTotal(), 20);
}

TEST_F(RecordWriterTest, OnTheCallerAWriteOfTheMirrorGoesAfterWhatWasHandedOver)
{
    RecordWriter writer(OnCaller);
    writer.Submit(Record(1));
    writer.Submit(Record(2)); // its sync waits for the pace
    UserData newer;
    newer.totalValue = 3;
    const RecordSnapshot mirrorOnly = *JsonDataTool::Snapshot(Key, newer);
    EXPECT_EQ(writer.WriteMirrorNow(mirrorOnly, false), Written::MirrorOnly);

    EXPECT_EQ(Versions().file, 2) << "the handed-over write went first";
    EXPECT_EQ(Versions().mirror, 3);
    EXPECT_EQ(StoredTotal(), 3);
}
