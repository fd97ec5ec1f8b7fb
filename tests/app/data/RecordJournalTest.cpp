// The record's journal read against a stored record: what it lays over the
// record, and what it leaves out (a line cut by a kill, another key's lines,
// garbage, counters after a change the record lacks, a record it does not know).
#include "app/data/RecordJournal.h"

#include "app/core/StoreCipher.h"
#include "app/data/StoreFixture.h"
#include "engine/storage/FileSystem.h"
#include "support/CaseNames.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Every case is read against StoredText, so a record line made from it names the record on disk,
// and one made from OtherText names a record that is not the one stored.
const std::string StoredText = "the stored record's text";
const std::string OtherText = "another record's text";

// The journal's lines, written by the test's cipher and another one.
struct Lines {
    // Both ciphers are held by reference, so they have to outlive the Lines; the case functions
    // use it only while they are being called.
    const engine::DesCbc& cipher;
    const engine::DesCbc& otherKey;

    // The change flag matters when the text is not the stored one: counters numbered after such a
    // line are then held back, while without the flag they are still laid.
    std::string Record(std::int64_t number, const std::string& text = StoredText, bool change = false) const
    {
        return RecordJournal::RecordLine(cipher, number, RecordJournal::Digest(text), change);
    }
    // Writes the same value to both counters, so checking totalValue alone is enough.
    std::string Total(std::int64_t number, std::int64_t total) const
    {
        return RecordJournal::MemberLine(cipher, number, {{"totalValue", total}, {"dayValue", total}});
    }
};

struct JournalCase {
    const char* name;
    // A function and not a finished string, because the cases are built before a test body has the
    // ciphers to write their lines with.
    std::function<std::string(const Lines&)> journal;
    std::optional<std::int64_t> laidTotal; // the total laid over the record; none: nothing
    // Whole lines that cannot be read are counted here; a last line that was cut short adds
    // nothing.
    int unreadable;
    // The highest number among the readable lines, whether or not their counters were laid over
    // the record.
    std::int64_t lastNumber;
};

// Kept apart from the parameterised fixture, so the test without a journal file runs once and not
// for each case.
class RecordJournalTest : public StoreFixture {};
class RecordJournalRead : public StoreFixture, public ::testing::WithParamInterface<JournalCase> {};

} // namespace

TEST_P(RecordJournalRead, LaysOnlyWhatIsNewerThanTheStoredRecord)
{
    const JournalCase& c = GetParam();
    std::string error;
    const std::optional<engine::DesCbc> otherKey = engine::DesCbc::Create("0therKey", "0therIV!", error);
    // Both ciphers are dereferenced for the Lines below, so a missing one has to end the test
    // here.
    ASSERT_TRUE(otherKey) << error;
    ASSERT_NE(StoreCipher::Current(), nullptr);
    const Lines lines{*StoreCipher::Current(), *otherKey};
    const std::string path = folder / "record.journal";
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(path, c.journal(lines), error)) << error;

    // Reads with the current cipher only, which is what makes the other key's lines unreadable.
    const RecordJournal::Reading reading = RecordJournal::Read(path, StoredText, *StoreCipher::Current());
    // An ASSERT because members is dereferenced next: a mismatch must stop the test before that.
    ASSERT_EQ(reading.members.has_value(), c.laidTotal.has_value());
    if (c.laidTotal) {
        EXPECT_EQ((*reading.members)["totalValue"], *c.laidTotal);
    }
    EXPECT_EQ(reading.unreadable, c.unreadable);
    EXPECT_EQ(reading.lastNumber, c.lastNumber);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordJournalRead,
    ::testing::Values(
        JournalCase{"TheNewestCountersAfterTheRecord",
                    [](const Lines& l) { return l.Total(1, 5) + l.Record(2) + l.Total(3, 6) + l.Total(4, 7); }, 7, 0, 4},
        JournalCase{"NothingWhenTheRecordIsTheNewest",
                    [](const Lines& l) { return l.Record(1) + l.Total(2, 6) + l.Record(3); }, std::nullopt, 0, 3},
        JournalCase{"ALineCutByAKillIsLeftOut",
                    [](const Lines& l) {
                        const std::string cut = l.Total(3, 7);
                        return l.Record(1) + l.Total(2, 6) + cut.substr(0, cut.size() / 2);
                    },
                    6, 0, 2},
        JournalCase{"ALineCutJustBeforeItsEndIsLeftOut",
                    [](const Lines& l) {
                        const std::string cut = l.Total(3, 7);
                        return l.Record(1) + l.Total(2, 6) + cut.substr(0, cut.size() - 1);
                    },
                    6, 0, 2},
        JournalCase{"LinesOfAnotherKeyAreLeftOut",
                    [](const Lines& l) {
                        const Lines other{l.otherKey, l.otherKey};
                        // Neither the 900 nor the numbers 3 and 4 get through; both lines only
                        // raise the unreadable count to 2.
                        return l.Record(1) + l.Total(2, 6) + other.Total(3, 900) + other.Record(4);
                    },
                    6, 2, 2},
        JournalCase{"GarbageIsLeftOut",
                    [](const Lines& l) {
                        // The zero bytes are built by count, as a literal would end at the first
                        // one. The good line stands between bad ones to show that reading goes on
                        // after them.
                        return l.Record(1) + "garbage\n" + std::string(40, '\0') + "\n" + l.Total(2, 6) + "\xff\xfe\n";
                    },
                    6, 3, 2},
        JournalCase{"ARecordItDoesNotKnowIsTakenAsItIs",
                    [](const Lines& l) { return l.Record(1, OtherText) + l.Total(2, 6); }, std::nullopt, 0, 2},
        JournalCase{"TheNewestByNumberWhateverTheOrderOfLines",
                    [](const Lines& l) { return l.Record(1) + l.Total(3, 8) + l.Total(2, 6); }, 8, 0, 3},
        JournalCase{"AFoldThatDidNotLandKeepsTheCountersAfterIt",
                    [](const Lines& l) { return l.Record(1) + l.Total(2, 6) + l.Record(3, OtherText) + l.Total(4, 7); },
                    7, 0, 4},
        JournalCase{"CountersAfterAChangeTheRecordLacksAreNotLaid",
                    [](const Lines& l) {
                        return l.Record(1) + l.Total(2, 6) + l.Record(3, OtherText, true) + l.Total(4, 3);
                    },
                    6, 0, 4},
        JournalCase{"ALaterRecordLineOfTheSameTextCounts",
                    [](const Lines& l) {
                        return l.Record(1) + l.Total(2, 6) + l.Record(3, OtherText, true) + l.Record(4) + l.Total(5, 9);
                    },
                    9, 0, 5},
        JournalCase{"AnEmptyJournal", [](const Lines&) { return std::string(); }, std::nullopt, 0, 0}),
    CaseName());

// No file is created at this path; the outcome matches that of an empty journal.
TEST_F(RecordJournalTest, AMissingJournalSaysNothing)
{
    const RecordJournal::Reading reading =
        RecordJournal::Read(folder / "none.journal", StoredText, *StoreCipher::Current());
    EXPECT_FALSE(reading.members);
    EXPECT_EQ(reading.lastNumber, 0);
}
