// Which stored copy of the player record a start reads after one copy was
// lost, spoiled or left behind: the newest that reads, whichever it is.
#include "app/data/JsonDataTool.h"

#include "app/core/GameTools.h"
#include "app/data/StoreFixture.h"
#include "support/StoreObstacles.h"
#include "app/data/StoreVersions.h"
#include "app/data/UserData.h"
#include "engine/storage/FileSystem.h"

#include <filesystem>
#include <functional>

using engine::KeyValueStore;
using Source = JsonDataTool::Source;

namespace {

// The same name serves as the file name in the JSON folder and as the mirror's key in the
// key-value store, so one constant addresses both copies.
const std::string RecordFileName = "woodenfish.tavvel";
// Swaps the cipher pair, so a text enciphered under the shipped pair no longer deciphers. Key and
// vector are eight bytes each, the key and block size of DES.
const char* const OtherKeySettings = "[store]\nkey = \"Other#K1\"\niv = \"Wd9$eR4t\"\n";

// The helpers are public because the preparation lambdas of the case table are not members and
// reach the fixture from outside. They go straight to JsonDataTool, without the manager, so a test
// sees which copies a write reached and which one a read used.
class StoreRecoveryTest : public StoreFixture {
public:
    using StoreFixture::FilePath;
    using StoreFixture::JsonFolder;

    // Stores a record holding `total` as the app would after a strike.
    static JsonDataTool::Written Store(std::int64_t total)
    {
        UserData record;
        record.totalValue = total;
        record.dayValue = total;
        return JsonDataTool::WriteJson(RecordFileName, record);
    }
    // A read is not passive: what it finds is written back to both copies, and an unreadable copy
    // is moved aside. The order of reads in a test therefore matters.
    static std::int64_t ReadTotal(Source& source) { return JsonDataTool::ReadJson<UserData>(RecordFileName, source).totalValue; }
    // The enciphered text of a record holding `total`, under the current key.
    static std::string CipherTextOf(std::int64_t total)
    {
        // The text carries no byte-order mark. It goes into the mirror as it is, while a test that
        // writes it to a file puts the mark in front.
        UserData record;
        record.totalValue = total;
        return GameTools::Encrypt(engine::JsonRecord::ToJson(record).dump(4));
    }
    static void UseOtherKey()
    {
        std::string error;
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(engine::Settings::LoadText(OtherKeySettings, error)) << error;
    }
    std::vector<std::string> KeptAsideFiles() const
    {
        std::vector<std::string> kept;
        // Matches by prefix alone, so it also counts names the store itself would pass over when
        // it looks for a record.
        for (const auto& name : engine::FileSystem::List(JsonFolder()))
            if (name.starts_with(RecordFileName + ".unreadable-"))
                kept.push_back(name);
        return kept;
    }

    // Blocks the file and the mirror independently. It takes its paths from the folder in the base
    // class, which is constructed before it and destroyed after it.
    StoreObstacles obstacles{FilePath(), folder.Path() + "/prefs.sqlite"};
};

struct RecoveryCase {
    const char* name;
    std::function<void(StoreRecoveryTest&)> prepare; // from an empty data folder
    std::int64_t total;                              // the total the next start reads
    Source source;                                   // and where it comes from
};

// Test lists show the case by its name.
void PrintTo(const RecoveryCase& c, std::ostream* out) { *out << c.name; }

class StoreRecoveryCases : public StoreRecoveryTest, public ::testing::WithParamInterface<RecoveryCase> {};

const RecoveryCase RecoveryCases[] = {
    {"FileDeletedByHand", [](StoreRecoveryTest& t) {
         t.Store(10);
         std::filesystem::remove(t.FilePath());
     }, 10, Source::Mirror},
    {"JsonFolderReplacedByAFile", [](StoreRecoveryTest& t) {
         t.Store(10);
         // With a plain file in the folder's place the record file cannot be written back either,
         // so the mirror stays the only copy.
         std::filesystem::remove_all(t.JsonFolder());
         WriteFileBytes(t.JsonFolder(), "not a folder");
     }, 10, Source::Mirror},
    {"FileWritesFailedMirrorWritesSucceeded", [](StoreRecoveryTest& t) {
         // Both copies read, but the file stopped at 10 while the mirror went on to 12. Being
         // readable is not enough; the versions must show the file is behind.
         t.Store(10);
         t.obstacles.BlockFile();
         EXPECT_EQ(t.Store(11), JsonDataTool::Written::MirrorOnly);
         EXPECT_EQ(t.Store(12), JsonDataTool::Written::MirrorOnly);
         t.obstacles.UnblockFile();
     }, 12, Source::Mirror},
    {"MirrorWriteFailedFileWriteSucceeded", [](StoreRecoveryTest& t) {
         // The reverse: the file reached 11 and the mirror stayed at 10.
         t.Store(10);
         t.obstacles.BlockMirror();
         EXPECT_EQ(t.Store(11), JsonDataTool::Written::FileOnly);
         t.obstacles.UnblockMirror();
     }, 11, Source::File},
    {"FileFailedOnceThenBothWritten", [](StoreRecoveryTest& t) {
         // The mirror alone took 11, then both took 12. With equal versions the file is preferred.
         t.Store(10);
         t.obstacles.BlockFile();
         t.Store(11);
         t.obstacles.UnblockFile();
         EXPECT_EQ(t.Store(12), JsonDataTool::Written::Both);
     }, 12, Source::File},
    {"FolderFromBeforeVersionsReadsTheFileFirst", [](StoreRecoveryTest& t) {
         // Without the version key nothing tells which copy is newer. The mirror is given the
         // larger total on purpose: reading 10 shows that the file goes first and that totals are
         // not compared.
         t.Store(10);
         KeyValueStore::DeleteKey(StoreVersions::KeyFor(RecordFileName));
         KeyValueStore::SetString(RecordFileName, t.CipherTextOf(12));
     }, 10, Source::File},
    {"FolderFromBeforeVersionsWithoutItsFile", [](StoreRecoveryTest& t) {
         t.Store(10);
         KeyValueStore::DeleteKey(StoreVersions::KeyFor(RecordFileName));
         std::filesystem::remove(t.FilePath());
     }, 10, Source::Mirror},
};

} // namespace

TEST_P(StoreRecoveryCases, TheNewestReadableCopyIsReadAndBothCopiesCatchUp)
{
    GetParam().prepare(*this);
    // The preparations check their own writes with EXPECT, which does not stop them. A case that
    // was set up wrongly ends here instead of failing misleadingly further down.
    ASSERT_FALSE(HasFailure());
    Source source;
    EXPECT_EQ(ReadTotal(source), GetParam().total);
    EXPECT_EQ(source, GetParam().source);

    // What was read is stored in both copies, so the mirror alone holds it too.
    if (std::filesystem::is_directory(JsonFolder()))
        std::filesystem::remove(FilePath());
    // With the file gone this total can only come from the mirror. In
    // MirrorWriteFailedFileWriteSucceeded the mirror held 10 before the first read, so 11 here
    // proves that the read brought it up to date.
    EXPECT_EQ(ReadTotal(source), GetParam().total);
    EXPECT_TRUE(KeptAsideFiles().empty()) << "a copy that reads is never kept aside";
}

INSTANTIATE_TEST_SUITE_P(Stored, StoreRecoveryCases, ::testing::ValuesIn(RecoveryCases),
                         [](const ::testing::TestParamInfo<RecoveryCase>& info) { return std::string(info.param.name); });

TEST_F(StoreRecoveryTest, WritesTellWhichCopiesTheyReached)
{
    EXPECT_EQ(Store(1), JsonDataTool::Written::Both);
    obstacles.BlockBoth();
    // A write refused by both copies must leave the earlier record intact: 2 is lost and 1 still
    // reads from the file.
    EXPECT_EQ(Store(2), JsonDataTool::Written::Neither);
    obstacles.UnblockBoth();
    Source source;
    EXPECT_EQ(ReadTotal(source), 1);
    EXPECT_EQ(source, Source::File);
}

TEST_F(StoreRecoveryTest, ARecordWrittenUnderAnotherKeyComesBackWithItsKey)
{
    Store(10);
    UseOtherKey();
    Source source;
    EXPECT_EQ(ReadTotal(source), 0);
    EXPECT_EQ(source, Source::Unreadable);
    // This goes to the file and the mirror under the other key, so the copy kept aside is now the
    // one that still holds 10.
    Store(3); // strikes counted under the other key
    ASSERT_EQ(KeptAsideFiles().size(), 1u);

    AppSettings::UseShipped();
    EXPECT_EQ(ReadTotal(source), 10) << "the original merit is read again with its key";
    EXPECT_EQ(source, Source::KeptAside);
    // One file holds 10 and stays after being read; the other holds 3, which does not decipher
    // under the shipped key.
    EXPECT_EQ(KeptAsideFiles().size(), 2u) << "the other key's record is kept aside in its turn";
    // The first read wrote 10 back under the shipped key, so the second finds it in the file and
    // need not search the files kept aside.
    EXPECT_EQ(ReadTotal(source), 10);
    EXPECT_EQ(source, Source::File);

    Advance(std::chrono::seconds(5));
    UseOtherKey();
    EXPECT_EQ(ReadTotal(source), 3) << "each key finds its own newest record";
    EXPECT_EQ(source, Source::KeptAside);
}

TEST_F(StoreRecoveryTest, TheMostRecentlyKeptAsideFileThatReadsWins)
{
    // Nothing has been stored yet, so the folder does not exist.
    std::filesystem::create_directories(JsonFolder());
    auto keep = [&](const std::string& suffix, const std::string& text) {
        WriteFileBytes(FilePath() + ".unreadable-" + suffix, JsonDataTool::ByteOrderMark + text);
    };
    keep("100", CipherTextOf(5));
    keep("200", CipherTextOf(7));
    // Same number as the one before, told apart by the counter. 200-2 counts as later than 200,
    // hence the expected 8 and not 7.
    keep("200-2", CipherTextOf(8));
    // It would decipher under the shipped key, so only its name can rule it out; a result of 99
    // would mean the name was accepted.
    keep("200-x", CipherTextOf(99)); // not a name the store gives
    UseOtherKey();
    // The search must not stop at the newest name: 300 fails to decipher under the shipped key and
    // 200-2 is taken instead.
    keep("300", CipherTextOf(9)); // newest, but another key's
    AppSettings::UseShipped();
    // Both live copies must fail to read, or the files kept aside would not be consulted.
    WriteFileBytes(FilePath(), "spoiled");
    KeyValueStore::SetString(RecordFileName, "spoiled too");

    Source source;
    EXPECT_EQ(ReadTotal(source), 8);
    EXPECT_EQ(source, Source::KeptAside);
}

TEST_F(StoreRecoveryTest, AnUnreadableMirrorWithoutAFileIsKeptAsideToo)
{
    UseOtherKey();
    Store(6);
    // Leaves the mirror, enciphered under the other key, as the only place that holds 6.
    std::filesystem::remove(FilePath());
    AppSettings::UseShipped();

    Source source;
    EXPECT_EQ(ReadTotal(source), 0);
    EXPECT_EQ(source, Source::Unreadable);
    ASSERT_EQ(KeptAsideFiles().size(), 1u) << "the mirror's text was the only copy";

    Advance(std::chrono::seconds(5));
    UseOtherKey();
    EXPECT_EQ(ReadTotal(source), 6);
    EXPECT_EQ(source, Source::KeptAside);
}

TEST_F(StoreRecoveryTest, ANewDataFolderStartsANewRecordWithoutKeepingAnything)
{
    Source source;
    EXPECT_EQ(ReadTotal(source), 0);
    // New and Unreadable both give a total of 0; only the source tells a first start from a loss.
    EXPECT_EQ(source, Source::New);
    EXPECT_TRUE(KeptAsideFiles().empty());
    // No Store call was made, so these versions come from the read itself, which stored the new
    // record.
    const auto versions = StoreVersions::Read(RecordFileName);
    ASSERT_TRUE(versions);
    EXPECT_EQ(versions->file, versions->mirror) << "both copies hold the new record";
}
