// The real binary, headless, on a data folder prepared the way a user, a
// packager or a broken disk leaves it: the merit counted before comes back,
// and what cannot be kept or read is told.
#include "support/StoreObstacles.h"
#include "support/AppProcess.h"
#include "support/SettingsText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string SignIn = "wait 1\nclick LoginBtn\nwait 0.5\nclick SignInConfirmBtn\nwait 3\n";
// No login clicks here: a script that starts with this reaches the counters only if the sign-in is
// still remembered from an earlier run.
const std::string Reopen = "wait 4\n";
const std::string Strike = "press Mask\nwait 0.3\n";

std::string Repeat(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// Searches on from one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// A data folder whose record holds three strikes, signed in.
class PreparedFolder : public AppProcess {
public:
    // Signs in and strikes three times in a real run, so every test here starts from a total of 3.
    // A constructor cannot use the ASSERT macros, which return from the function; a failed
    // preparation is therefore recorded, but the test body still runs.
    PreparedFolder()
    {
        AppRun run = RunScript(SignIn + Repeat(Strike, 3) + "expect TotalValue 3\nquit\n");
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
    std::string JsonFolder() const { return DataDir() + "/json"; }
    std::string RecordFile() const { return JsonFolder() + "/woodenfish.tavvel"; }
    std::string Database() const { return DataDir() + "/prefs.sqlite"; }

    // The shipped settings with another cipher key, as a packager's edit.
    std::string OtherKeySettings() const
    {
        // Only this copy gets the other key. A run uses it when given --settings with the returned
        // path, while runs without that option keep the usual key, so one test can switch between
        // the two on the same folder.
        std::string text = ShippedSettingsText();
        SetSettingLine(text, "key", "\"Other#K1\"");
        return Write("other-key.toml", text);
    }
};

struct SpoilCase {
    const char* name;
    std::function<void(PreparedFolder&)> spoil;
    int total; // shown by the next start
};

// GoogleTest finds this by its name and prints the case as its name instead of dumping the bytes
// of the struct.
void PrintTo(const SpoilCase& c, std::ostream* out) { *out << c.name; }

class RecordRecoveryRun : public ::testing::TestWithParam<SpoilCase> {};

// Each total is what the folder should still yield after the spoiling: 3 when only the prepared
// strikes exist, 3 + 2 = 5 when the case strikes twice more.
const SpoilCase SpoilCases[] = {
    {"RecordFileDeletedByHand", [](PreparedFolder& app) { fs::remove(app.RecordFile()); }, 3},
    {"JsonFolderReplacedByAFile", [](PreparedFolder& app) {
         // A plain file now has the folder's name, so the record's path below it can be neither
         // opened nor created.
         fs::remove_all(app.JsonFolder());
         std::ofstream(app.JsonFolder()) << "not a folder";
     }, 3},
    {"FileWritesRefusedWhileTheMirrorTakesThem", [](PreparedFolder& app) {
         StoreObstacles obstacles(app.RecordFile(), app.Database());
         obstacles.BlockFile();
         // The run must still exit with 0 although the record file takes no writes: one store
         // accepting the strikes is enough.
         AppRun run = app.RunScript(Reopen + Repeat(Strike, 2) + "expect TotalValue 5\nquit\n");
         EXPECT_EQ(run.exitCode, 0) << run.output;
     }, 5},
};

} // namespace

TEST_P(RecordRecoveryRun, TheNextStartShowsTheNewestMeritStored)
{
    PreparedFolder app;
    GetParam().spoil(app);
    // The preparation and the spoiling report problems with EXPECT, which does not stop the test;
    // going on from a folder in an unknown state would only blur the cause.
    ASSERT_FALSE(HasFailure());
    // The total is checked before the new strike, then one higher in a further start: 3 then 4, or
    // 5 then 6. The second look proves that the recovered total was written back and not just
    // shown.
    const std::string shows = "expect TotalValue " + std::to_string(GetParam().total) + "\n";
    AppRun run = app.RunScript(Reopen + shows + Strike + "quit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;

    // The merit read is stored again whole: the start after that goes on from it.
    run = app.RunScript(Reopen + "expect TotalValue " + std::to_string(GetParam().total + 1) + "\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Spoiled, RecordRecoveryRun, ::testing::ValuesIn(SpoilCases),
                         [](const ::testing::TestParamInfo<SpoilCase>& info) { return std::string(info.param.name); });

TEST(RecordRecovery, AnotherCipherKeyIsToldAndTheMeritComesBackWithTheRightKey)
{
    PreparedFolder app;
    const std::string otherKey = "--settings " + app.OtherKeySettings();
    // The tip is looked for after three frames, ahead of the usual wait. The strike that follows
    // gives this key a total of 1, different from the 3 under the usual key, so the later runs can
    // tell the two records apart.
    AppRun run = app.RunScript("frames 3\nexpect TipMask/Tip 功德记录读不出来，原档已留存，从零记起\n" + Reopen +
                                   "expect TotalValue 0\n" + Strike + "quit\n",
                               otherKey);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "the stored merit record cannot be read"), 1) << run.output;

    // The usual key comes first, then the other again: 3 and 1 show that neither record overwrote
    // the other.
    run = app.RunScript(Reopen + "expect TotalValue 3\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    run = app.RunScript(Reopen + "expect TotalValue 1\nquit\n", otherKey);
    EXPECT_EQ(run.exitCode, 0) << "the other key's strike is kept too\n" << run.output;
}

TEST(RecordRecovery, AFolderThatTakesNoWritesIsToldOnceAndStrikesStillCount)
{
    PreparedFolder app;
    StoreObstacles obstacles(app.RecordFile(), app.Database());
    // With both stores blocked, the three new strikes live only in the running app: the counters
    // climb from 3 to 6, but the quit has to report the loss through its exit code.
    obstacles.BlockBoth();
    // The loading screen's day rule makes the first write, 0.8 s in.
    AppRun run = app.RunScript("wait 1\nexpect TipMask/Tip 功德暂时存不下，先记在这里，稍后再存\nwait 3\n" +
                               Repeat(Strike, 3) + "expect DayValue 6\nexpect TotalValue 6\nquit\n");
    EXPECT_EQ(run.exitCode, 1) << "the quit says the shown strikes are not stored\n" << run.output;
    // The two messages differ in "cannot be stored" and "could not be stored", so neither count
    // picks up the other's line.
    EXPECT_EQ(Count(run.output, "the merit record cannot be stored"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "could not be stored"), 1) << run.output;

    // With writes possible again the total is 3, not 6: the strikes made while blocked ended with
    // that run.
    obstacles.UnblockBoth();
    run = app.RunScript(Reopen + "expect TotalValue 3\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << "nothing was shown as stored that was not\n" << run.output;
}

TEST(RecordRecovery, AGarbagePrefsDatabaseIsKeptAsideAndTheSignInIsRememberedAgain)
{
    PreparedFolder app;
    // A journal left beside the file could let SQLite bring back good pages over the garbage.
    // Removing a file that is not there is no error.
    for (const char* journal : {"-wal", "-shm"})
        fs::remove(app.Database() + journal);
    // The unnamed stream closes at the end of this statement, so all 4200 bytes are on disk before
    // the app starts.
    std::ofstream(app.Database()) << Repeat("this is no database. ", 200);

    // The remembered sign-in went with the database, so this run logs in again; the next one uses
    // the short reopening script to prove it was stored anew.
    AppRun run = app.RunScript(SignIn + "expect TotalValue 3\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << "the record file still reads\n" << run.output;
    EXPECT_NE(run.output.find("prefs.sqlite is no database"), std::string::npos) << run.output;
    run = app.RunScript(Reopen + "expect TotalValue 3\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << "the sign-in is remembered in the new database\n" << run.output;

    int kept = 0;
    for (const auto& entry : fs::directory_iterator(app.DataDir()))
        kept += entry.path().filename().string().starts_with("prefs.sqlite.unreadable-");
    // Exactly one, after two starts: the second found a good database and set nothing aside.
    EXPECT_EQ(kept, 1);
}

TEST(RecordRecovery, ADamagedPageInPrefsIsFoundRebuiltFromTheRecordAndSaidOnce)
{
    PreparedFolder app;
    // Pages still waiting in the journal would be read in place of those in the file and hide the
    // damage made below.
    ASSERT_FALSE(fs::exists(app.Database() + "-wal") && fs::file_size(app.Database() + "-wal") > 0)
        << "the last run left its journal in the database";
    std::string bytes = ReadFileBytes(app.Database());
    ASSERT_GE(bytes.size(), 2u * 4096);
    // Overwrites bytes 4096 to 8191 only. The first 4096 bytes, with SQLite's header, stay intact,
    // so the file still passes for a database and the damage shows only when it is read further.
    // The pattern is the same in every run.
    for (std::size_t at = 4096; at < 2 * 4096; ++at)
        bytes[at] = static_cast<char>(at * 37 % 251);
    WriteFileBytes(app.Database(), bytes);

    // The export comes before any normal start, so it meets the damage itself: it must fail, leave
    // no half-made file and not touch the database.
    AppRun exported = AppProcess::Run("--data-dir " + app.DataDir() + " --export-history " + app.Folder() + "/days.csv");
    EXPECT_EQ(exported.exitCode, 1) << exported.output;
    EXPECT_NE(exported.output.find("cannot read the merit history"), std::string::npos) << exported.output;
    EXPECT_FALSE(fs::exists(app.Folder() + "/days.csv"));
    EXPECT_EQ(ReadFileBytes(app.Database()), bytes) << "the export moves nothing under a running app";

    AppRun run = app.RunScript(SignIn + Strike + "expect TotalValue 4\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << "the record file still reads\n" << run.output;
    size_t said = 0;
    for (size_t at = run.output.find("prefs.sqlite is damaged"); at != std::string::npos; at = run.output.find("prefs.sqlite is damaged", at + 1))
        ++said;
    EXPECT_EQ(said, 1u) << run.output;

    // The same export succeeds now because the run in between repaired the database; its 4 is the
    // three prepared strikes plus that run's one.
    exported = AppProcess::Run("--data-dir " + app.DataDir() + " --export-history " + app.Folder() + "/days.csv");
    EXPECT_EQ(exported.exitCode, 0) << exported.output;
    const std::string csv = ReadFileBytes(app.Folder() + "/days.csv");
    EXPECT_NE(csv.find(",4,4,0,0\n"), std::string::npos) << "today's row caught up with the record\n" << csv;
}
