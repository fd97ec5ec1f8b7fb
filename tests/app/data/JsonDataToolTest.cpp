/*
 * Checks how the player record is stored and recovered. A record becomes ordered JSON, is
 * enciphered, and is kept twice: in a file that starts with a byte order mark, and as the same
 * text without the mark in the key-value store, called the mirror. Reading prefers the file, falls
 * back to the mirror, and starts a new record when neither can be used. The tests write a sample,
 * spoil one or both copies and read again, then look at the record, the log, the files left in the
 * folder and often a second read, which shows whether the copies were repaired.
 */
#include "app/data/JsonDataTool.h"

#include "app/core/GameTools.h"
#include "app/data/UserData.h"
#include "app/data/StoreFixture.h"
#include "support/CaseNames.h"
#include "engine/storage/FileSystem.h"

#include <filesystem>
#include <thread>

using engine::KeyValueStore;
using engine::LogType;

namespace {

const std::string FileName = "woodenfish.tavvel";

class JsonDataToolTest : public StoreFixture {
protected:
    // The ids and counts differ from those of a new record, so a read that silently started afresh
    // cannot pass for this one. The total does not fit in 32 bits.
    static UserData SampleRecord()
    {
        UserData record;
        record.totalValue = 5000000000LL;
        record.dayValue = 321;
        record.woodenFishId = 3;
        record.musicId = 4;
        record.sceneId = 2;
        // The times are given as left, middle, right, in seconds from now, while the JSON lists
        // left, right, middle. Here they become now + 60, now + 120 and now + 180.
        record.prayDataList.emplace_back(7, 60, 120, 180);
        record.prayDataList.emplace_back(2, 0, 0, 0);
        return record;
    }

    static void ExpectSample(const UserData& record)
    {
        EXPECT_EQ(record.totalValue, 5000000000LL);
        EXPECT_EQ(record.dayValue, 321);
        EXPECT_EQ(record.woodenFishId, 3);
        EXPECT_EQ(record.musicId, 4);
        EXPECT_EQ(record.sceneId, 2);
        // The size is asserted before the entries are indexed; a failure leaves this helper only,
        // and the calling test goes on.
        ASSERT_EQ(record.prayDataList.size(), 2u);
        EXPECT_EQ(record.prayDataList[0].id, 7);
        EXPECT_EQ(record.prayDataList[1].id, 2);
    }

    static void ExpectNewRecord(const UserData& record)
    {
        EXPECT_EQ(record.totalValue, 0);
        EXPECT_EQ(record.dayValue, 0);
        EXPECT_EQ(record.woodenFishId, 1);
        EXPECT_EQ(record.musicId, 1);
        EXPECT_TRUE(record.prayDataList.empty());
    }

    // The files of the json folder other than the record itself.
    std::vector<std::string> OtherFiles() const
    {
        // Temporary files and copies kept aside both show up here, so an empty list rules out
        // either.
        std::vector<std::string> others;
        for (const auto& name : engine::FileSystem::List(JsonFolder()))
            if (name != FileName)
                others.push_back(name);
        return others;
    }
};

std::vector<std::string> Keys(const engine::OrderedJson& object)
{
    // Collects the members in the order the object holds them, which is what the order checks
    // compare.
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

} // namespace

TEST_F(JsonDataToolTest, FirstRunCreatesTheFolderTheFileAndTheMirror)
{
    // Nothing may be there beforehand, or the test would not show that reading alone creates the
    // folder.
    ASSERT_FALSE(std::filesystem::exists(JsonFolder()));
    const UserData record = JsonDataTool::ReadJson<UserData>(FileName);

    ExpectNewRecord(record);
    ASSERT_TRUE(std::filesystem::is_regular_file(FilePath()));
    const std::string file = ReadFileBytes(FilePath());
    // These three bytes are the UTF-8 byte order mark; substr(3) skips them here and in the tests
    // below.
    ASSERT_EQ(file.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(KeyValueStore::GetString(FileName), file.substr(3)) << "the mirror holds the same text under the file name";
    EXPECT_FALSE(KeyValueStore::HasKey(FilePath()));
    EXPECT_TRUE(OtherFiles().empty()) << "no temporary file is left";
    // Finding no record at all is the normal first run, so it must not be logged as a problem.
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
}

TEST_F(JsonDataToolTest, AWrittenFileDecodesWithPlainNettleToOrderedPrettyJson)
{
    JsonDataTool::WriteJson(FileName, SampleRecord());
    const std::string file = ReadFileBytes(FilePath());
    const std::string base64 = file.substr(3);
    EXPECT_EQ(base64.find_first_of("\r\n "), std::string::npos) << "no line breaks";

    std::string failure;
    // The file is decoded by the test helper and not by ReadJson, since a mistake made alike in
    // writing and reading would go unnoticed in a round trip.
    auto text = DecodeWithNettle(file, &failure);
    ASSERT_TRUE(text) << failure;
    // Fixes the four-space indent, the leading members and the total written as a plain whole
    // number.
    EXPECT_NE(text->find("{\n    \"totalValue\": 5000000000,\n    \"dayValue\": 321,"), std::string::npos) << *text;

    const auto json = engine::OrderedJson::parse(*text);
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"totalValue", "dayValue", "woodenFishId", "playGameCount", "vibrate",
                                                    "sound", "musicId", "lastTimestamp", "prayId", "textId", "sceneId",
                                                    "showTip", "prayDataList"}));
    ASSERT_EQ(json["prayDataList"].size(), 2u);
    EXPECT_EQ(Keys(json["prayDataList"][0]), (std::vector<std::string>{"id", "leftEndTime", "rightEndTime", "middleTime"}));
    const std::int64_t now = engine::Clock::NowUnixSeconds(); // UTC: stamps equal Unix seconds
    EXPECT_EQ(json["prayDataList"][0]["leftEndTime"], now + 60);
    EXPECT_EQ(json["prayDataList"][0]["rightEndTime"], now + 180);
    EXPECT_EQ(json["prayDataList"][0]["middleTime"], now + 120);
    EXPECT_EQ(json["lastTimestamp"], now);
}

TEST_F(JsonDataToolTest, ANewRecordSerialisesWithItsNewRecordValues)
{
    JsonDataTool::ReadJson<UserData>(FileName);
    const auto json = engine::OrderedJson::parse(*DecodeWithNettle(ReadFileBytes(FilePath())));
    const auto expected = engine::OrderedJson::parse(R"({"totalValue": 0, "dayValue": 0, "woodenFishId": 1,
        "playGameCount": 0, "vibrate": 1, "sound": 1, "musicId": 1, "lastTimestamp": 1777982400, "prayId": 1,
        "textId": 1, "sceneId": 1, "showTip": 0, "prayDataList": []})"); // 2026-05-05 12:00 UTC
    EXPECT_EQ(json, expected);
}

TEST_F(JsonDataToolTest, TheEnvelopeIsWholeBlocksForRecordsOfAnySize)
{
    // Different numbers of offerings give texts of different lengths, which tries the padding at
    // the end of the cipher text and of the Base64.
    for (int entries : {0, 1, 5, 40}) {
        UserData record;
        for (int i = 0; i < entries; ++i)
            record.prayDataList.emplace_back(i, i, i, i);
        JsonDataTool::WriteJson(FileName, record);
        const std::string base64 = ReadFileBytes(FilePath()).substr(3);
        // Base64 writes every three bytes as four characters and pads the last group, so any other
        // length would mean a text that is cut or unpadded.
        EXPECT_EQ(base64.size() % 4, 0u);
        std::string failure;
        EXPECT_TRUE(DecodeWithNettle(base64, &failure)) << entries << ": " << failure;
        EXPECT_EQ(JsonDataTool::ReadJson<UserData>(FileName).prayDataList.size(), static_cast<std::size_t>(entries));
    }
}

TEST_F(JsonDataToolTest, ReadsBackWithOrWithoutTheByteOrderMark)
{
    JsonDataTool::WriteJson(FileName, SampleRecord());
    ExpectSample(JsonDataTool::ReadJson<UserData>(FileName));

    WriteFileBytes(FilePath(), ReadFileBytes(FilePath()).substr(3));
    // Without this the mirror could supply the record and hide a failure to read the file without
    // its mark.
    KeyValueStore::DeleteKey(FileName);
    ExpectSample(JsonDataTool::ReadJson<UserData>(FileName));
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
}

TEST_F(JsonDataToolTest, TwoWritesOfAnUnchangedRecordGiveIdenticalFiles)
{
    const UserData record = SampleRecord();
    JsonDataTool::WriteJson(FileName, record);
    const std::string first = ReadFileBytes(FilePath());
    JsonDataTool::WriteJson(FileName, record);
    // This holds only as long as nothing random and no time of writing goes into the file.
    EXPECT_EQ(ReadFileBytes(FilePath()), first);
}

TEST_F(JsonDataToolTest, AnUnsealedSnapshotSealsToTheRecordAsItWasWhenTaken)
{
    UserData record = SampleRecord();
    // An unsealed snapshot carries the work of enciphering in its seal member, to be done later.
    // It must own its data, because the record changes before Seal runs.
    RecordSnapshot unsealed = *JsonDataTool::Unsealed(FileName, record);
    const RecordSnapshot sealed = *JsonDataTool::Snapshot(FileName, record);
    record.totalValue = 1; // changed after it was taken, as the next strike does
    record.prayDataList.clear();
    // Sealed elsewhere, the way the writer's file thread seals it.
    std::thread([&unsealed] { unsealed.Seal(); }).join();
    // The join above has ended the other thread, so its result can be read here. Equal cipher
    // texts show that the later changes to the record did not reach the snapshot.
    EXPECT_EQ(unsealed.cipherText, sealed.cipherText);
    EXPECT_FALSE(unsealed.seal) << "sealed once";
    EXPECT_EQ(unsealed.filePath, sealed.filePath);
}

TEST_F(JsonDataToolTest, ADeletedFileIsRestoredFromTheMirror)
{
    JsonDataTool::WriteJson(FileName, SampleRecord());
    // Taken before the read, so that the checks below compare against what was stored and not
    // against something the read wrote.
    const std::string mirror = KeyValueStore::GetString(FileName);
    std::filesystem::remove(FilePath());

    ExpectSample(JsonDataTool::ReadJson<UserData>(FileName));
    EXPECT_EQ(ReadFileBytes(FilePath()).substr(3), mirror) << "the file is written again from the mirror";
    EXPECT_EQ(KeyValueStore::GetString(FileName), mirror);
    ExpectSample(JsonDataTool::ReadJson<UserData>(FileName));
}

TEST_F(JsonDataToolTest, AnUnreadableFileFallsBackToTheMirrorAndIsRepaired)
{
    struct Case {
        const char* name;
        // Gets the good file's bytes as well, so that a case can damage them slightly instead of
        // replacing them.
        std::function<void(const std::string& path, const std::string& good)> spoil;
    };
    // The last two are enciphered properly and fail only on their content: one is not JSON, the
    // other is JSON but not an object.
    const Case cases[] = {
        {"cut in half", [](const std::string& path, const std::string& good) { WriteFileBytes(path, good.substr(0, good.size() / 2)); }},
        {"empty", [](const std::string& path, const std::string&) { WriteFileBytes(path, ""); }},
        {"no Base64", [](const std::string& path, const std::string&) { WriteFileBytes(path, "\xEF\xBB\xBF*** not base64 ***"); }},
        {"one byte changed", [](const std::string& path, std::string good) {
             // The fourth character from the end opens the last Base64 group, so it carries data
             // and is never padding. Choosing between A and B makes sure that it really changes.
             good[good.size() - 4] = good[good.size() - 4] == 'A' ? 'B' : 'A';
             WriteFileBytes(path, good);
         }},
        {"enciphered non-JSON", [](const std::string& path, const std::string&) { WriteFileBytes(path, GameTools::Encrypt("totalValue: 3")); }},
        {"enciphered JSON array", [](const std::string& path, const std::string&) { WriteFileBytes(path, GameTools::Encrypt("[1, 2]")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both copies are written afresh, so no case depends on the repair done in the one before
        // it.
        JsonDataTool::WriteJson(FileName, SampleRecord());
        const std::string good = ReadFileBytes(FilePath());
        c.spoil(FilePath(), good);
        // The count of two below is for this one read, so earlier lines have to go.
        log.Clear();

        ExpectSample(JsonDataTool::ReadJson<UserData>(FileName));
        EXPECT_EQ(log.Count(LogType::Warning, "key-value store"), 2) << "the fallback and its success are logged";
        EXPECT_EQ(ReadFileBytes(FilePath()), good) << "the file is written again from the mirror";
        // A file spoiled like this is simply written over once the mirror has served. A record
        // that deciphers but is refused is kept aside instead, as the refused cases below show.
        EXPECT_TRUE(OtherFiles().empty());
    }
}

TEST_F(JsonDataToolTest, AFileThatCannotBeReadFallsBackToTheMirrorWithAnInformationLine)
{
    JsonDataTool::WriteJson(FileName, SampleRecord());
    std::filesystem::remove(FilePath());
    std::filesystem::create_directory(FilePath()); // exists, but reading it fails
    log.Clear();

    ExpectSample(JsonDataTool::ReadJson<UserData>(FileName));
    const std::string mirror = KeyValueStore::GetString(FileName);
    // The line carries the mirror's whole text after the line break, so the match also shows which
    // value was parsed.
    EXPECT_EQ(log.Count(LogType::Log, ", parsing the key-value store's value\n" + mirror), 1);
}

TEST_F(JsonDataToolTest, WhenFileAndMirrorAreUnreadableTheFileIsKeptAsideAndANewRecordStarts)
{
    JsonDataTool::WriteJson(FileName, SampleRecord());
    // Twenty bytes are the mark and 17 Base64 characters, which is four groups and one character
    // over, so the text cannot be whole.
    const std::string spoiled = ReadFileBytes(FilePath()).substr(0, 20);
    WriteFileBytes(FilePath(), spoiled);
    // With the mirror intact the read would recover the sample and never come to keep the file
    // aside.
    KeyValueStore::SetString(FileName, "not a record either");
    log.Clear();

    ExpectNewRecord(JsonDataTool::ReadJson<UserData>(FileName));

    const auto others = OtherFiles();
    ASSERT_EQ(others.size(), 1u);
    // Only the start of the name is fixed; rfind with position 0 asks whether the name begins with
    // it.
    EXPECT_EQ(others[0].rfind("woodenfish.tavvel.unreadable-", 0), 0u) << others[0];
    EXPECT_EQ(ReadFileBytes(JsonFolder() + "/" + others[0]), spoiled) << "kept byte for byte";
    EXPECT_EQ(log.Count(LogType::Error, others[0]), 1);
    ExpectNewRecord(JsonDataTool::ReadJson<UserData>(FileName)); // the new record was stored
    // The second read finds a good file, so it keeps nothing more aside.
    EXPECT_EQ(OtherFiles().size(), 1u);
}

TEST_F(JsonDataToolTest, MissingMembersKeepNewRecordValuesAndUnknownMembersAreIgnored)
{
    // No write has run in this test, so the folder has to be made by hand.
    std::filesystem::create_directories(JsonFolder());
    WriteFileBytes(FilePath(), GameTools::Encrypt(R"({"totalValue": 77, "retired": 5, "sound": 0,
        "prayDataList": [{"id": 4, "leftEndTime": 100}]})"));

    const UserData record = JsonDataTool::ReadJson<UserData>(FileName);
    EXPECT_EQ(record.totalValue, 77);
    // A new record has sound 1, so the 0 can only come from the file.
    EXPECT_EQ(record.sound, 0);
    EXPECT_EQ(record.woodenFishId, 1);
    EXPECT_EQ(record.vibrate, 1);
    EXPECT_EQ(record.musicId, 1);
    // A missing time stamp takes the current time, as in a new record.
    EXPECT_EQ(record.lastTimestamp, engine::Clock::NowUnixSeconds());
    ASSERT_EQ(record.prayDataList.size(), 1u);
    EXPECT_EQ(record.prayDataList[0].leftEndTime, 100);
    // A time missing from an offering stays 0 and is not worked out from the clock.
    EXPECT_EQ(record.prayDataList[0].middleTime, 0);
    EXPECT_TRUE(OtherFiles().empty()) << "missing and unknown members are no reason to keep a file aside";
}

namespace {

// The text is well-formed JSON, with 100000 objects opened and as many closed, so only its depth
// can be the reason to refuse it. A parser that calls itself once a level could run out of stack
// on it.
std::string HundredThousandObjects()
{
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "{\"a\":";
    text += "1";
    text += std::string(100000, '}');
    return text;
}

// A record of ours (it deciphers) that cannot be read as it is: nothing of it
// is reset or clamped, the file is kept aside and the mirror read.
struct RefusedCase {
    const char* name;
    std::function<std::string()> json; // made when the case runs
    const char* said; // part of the warning
};

// Each case breaks one rule and names the member at fault, down to the index in prayDataList[0].
// The sceneId of 3000000000 is a whole number but above 2147483647, the most a signed 32-bit
// integer holds.
const RefusedCase RefusedCases[] = {
    {"TotalWithAFraction", [] { return R"({"totalValue": 1.5, "dayValue": 1})"; }, "totalValue is not an integer"},
    {"NegativeTotal", [] { return R"({"totalValue": -5, "dayValue": 0})"; }, "totalValue is below 0"},
    {"NegativeDayCount", [] { return R"({"totalValue": 5, "dayValue": -1})"; }, "dayValue is below 0"},
    {"IdAsText", [] { return R"({"totalValue": 5, "woodenFishId": "three"})"; }, "woodenFishId is not an integer"},
    {"IdBeyondItsWidth", [] { return R"({"totalValue": 5, "sceneId": 3000000000})"; }, "sceneId is out of range"},
    {"OfferingsNotAList", [] { return R"({"totalValue": 5, "prayDataList": 7})"; }, "prayDataList is not an array"},
    {"OfferingNotAnObject", [] { return R"({"totalValue": 5, "prayDataList": [7]})"; }, "prayDataList[0] is not an object"},
    {"AHundredThousandObjects", HundredThousandObjects, "nests deeper than 64 levels"},
};

// The fixture is already a test class, so the parameter comes in through WithParamInterface and
// not through TestWithParam, which would bring in a second test base.
class JsonDataToolRefused : public JsonDataToolTest, public ::testing::WithParamInterface<RefusedCase> {};

} // namespace

TEST_P(JsonDataToolRefused, TheFileIsKeptAsideAndTheMirrorRead)
{
    // This fills the mirror with the good record; only the file is replaced afterwards, so the two
    // copies differ.
    JsonDataTool::WriteJson(FileName, SampleRecord());
    const std::string refused = GameTools::Encrypt(GetParam().json());
    WriteFileBytes(FilePath(), refused);
    log.Clear();

    JsonDataTool::Source source;
    // This overload also reports where the record came from, which the values alone cannot tell,
    // since file and mirror held the same sample.
    ExpectSample(JsonDataTool::ReadJson<UserData>(FileName, source));
    EXPECT_EQ(source, JsonDataTool::Source::Mirror);
    EXPECT_GE(log.Count(LogType::Warning, GetParam().said), 1);

    const auto others = OtherFiles();
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(ReadFileBytes(JsonFolder() + "/" + others[0]), refused) << "kept byte for byte";
    ExpectSample(JsonDataTool::ReadJson<UserData>(FileName, source));
    EXPECT_EQ(source, JsonDataTool::Source::File) << "the file was written again from the mirror";
}

INSTANTIATE_TEST_SUITE_P(Records, JsonDataToolRefused, ::testing::ValuesIn(RefusedCases), CaseName{});

TEST_F(JsonDataToolTest, ARefusedRecordWithoutAMirrorIsKeptAsideNotReset)
{
    std::filesystem::create_directories(JsonFolder());
    const std::string refused = GameTools::Encrypt(R"({"totalValue": 1.5})");
    WriteFileBytes(FilePath(), refused);

    JsonDataTool::Source source;
    ExpectNewRecord(JsonDataTool::ReadJson<UserData>(FileName, source));
    // The caller gets a new record, but the source says that a stored copy was there and could not
    // be used.
    EXPECT_EQ(source, JsonDataTool::Source::Unreadable);
    const auto others = OtherFiles();
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(ReadFileBytes(JsonFolder() + "/" + others[0]), refused);
}

TEST_F(JsonDataToolTest, ARefusedMirrorIsKeptAsideWhenTheFileIsRead)
{
    JsonDataTool::WriteJson(FileName, SampleRecord());
    const std::string refused = GameTools::Encrypt(R"({"totalValue": -3})");
    KeyValueStore::SetString(FileName, refused);

    // The file supplies the record, yet the mirror is examined too: its refused text goes into a
    // file of its own before the mirror is written over.
    ExpectSample(JsonDataTool::ReadJson<UserData>(FileName));
    const auto others = OtherFiles();
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(ReadFileBytes(JsonFolder() + "/" + others[0]), refused);
    EXPECT_NE(KeyValueStore::GetString(FileName), refused) << "the mirror caught up with the file";
}

TEST_F(JsonDataToolTest, WhenTheFolderCannotBeMadeTheMirrorStillTakesTheRecord)
{
    // A plain file takes the folder's name, so the folder cannot be created and the record's file
    // has nowhere to go.
    WriteFileBytes(JsonFolder(), "a file where the folder belongs");
    JsonDataTool::WriteJson(FileName, SampleRecord());

    EXPECT_EQ(log.Count(LogType::Error, "folder"), 1);
    auto text = DecodeWithNettle(KeyValueStore::GetString(FileName));
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("5000000000"), std::string::npos);
}

TEST_F(JsonDataToolTest, FilesAreReadOnlyWithTheKeyTheyWereWrittenWith)
{
    JsonDataTool::WriteJson(FileName, SampleRecord());
    std::string error;
    // Only the settings change; the file and the mirror are still enciphered with the earlier key,
    // so neither can be read now.
    ASSERT_TRUE(engine::Settings::LoadText("[store]\nkey = \"Other#K1\"\niv = \"Wd9$eR4t\"\n", error)) << error;

    ExpectNewRecord(JsonDataTool::ReadJson<UserData>(FileName));
    ASSERT_EQ(OtherFiles().size(), 1u) << "the old file is kept aside, not lost";

    AppSettings::UseShipped();
    // Puts the kept file back in place of the one that the new record was written to under the
    // other key.
    std::filesystem::rename(JsonFolder() + "/" + OtherFiles()[0], FilePath());
    // The mirror also holds the new record under the other key, so it is removed and the file has
    // to answer alone.
    KeyValueStore::DeleteKey(FileName);
    ExpectSample(JsonDataTool::ReadJson<UserData>(FileName));
}

TEST_F(JsonDataToolTest, AnUnusableCipherSettingStopsTheStoreWithoutTouchingStoredCopies)
{
    JsonDataTool::WriteJson(FileName, SampleRecord());
    const std::string good = ReadFileBytes(FilePath());
    const std::string mirror = KeyValueStore::GetString(FileName);

    struct Case {
        const char* settings;
        const char* message;
    };
    // The first key has the right length, eight times the character U+0001, so it is refused as
    // weak and not for its size. "short" has five characters, and the third case's iv has four,
    // none of them ASCII.
    const Case cases[] = {
        {"[store]\nkey = \"\\u0001\\u0001\\u0001\\u0001\\u0001\\u0001\\u0001\\u0001\"\niv = \"Wd9$eR4t\"\n", "weak"},
        {"[store]\nkey = \"short\"\niv = \"Wd9$eR4t\"\n", "not 8 ASCII characters store.key"},
        {"[store]\nkey = \"hX7#qLm2\"\niv = \"木鱼木鱼\"\n", "not 8 ASCII characters store.iv"},
        {"[other]\n", "missing store.key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        std::string error;
        // Loading succeeds even with an unusable key; the error comes only when the store needs
        // the cipher. Each load replaces the settings whole, which is why the last case lacks
        // store.key although the earlier ones set it.
        ASSERT_TRUE(engine::Settings::LoadText(c.settings, error)) << error;
        log.Clear();

        // Without a cipher a good copy looks like a bad one. The read must therefore return a new
        // record without the usual repair, which would write over both copies or move the file
        // aside.
        ExpectNewRecord(JsonDataTool::ReadJson<UserData>(FileName));
        // The write goes through the same refusal and must add no second error line.
        JsonDataTool::WriteJson(FileName, UserData{});
        EXPECT_EQ(log.Count(LogType::Error, c.message), 1) << "reported once, clearly";
        EXPECT_EQ(ReadFileBytes(FilePath()), good);
        EXPECT_EQ(KeyValueStore::GetString(FileName), mirror);
        EXPECT_TRUE(OtherFiles().empty());
    }
}
