// The merit history's CSV: what is written reads back day for day, the file
// is replaced whole, and a text that is not the export's is refused by line.
#include "app/data/HistoryCsv.h"

#include "support/CaseNames.h"
#include "support/TempFolder.h"

#include "engine/storage/FileSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace {

// The days are listed out of order, with 1999 last, so the date order of the export has to come
// from the map's keys. The count of 9000000000 does not fit in 32 bits.
std::map<int, MeritDay> SomeDays()
{
    std::map<int, MeritDay> days;
    for (const MeritDay& day : {MeritDay{MeritDay::DayOf(2025, 12, 31), 150, 30, 1000}, MeritDay{MeritDay::DayOf(2026, 1, 1), 1, 0, 0},
                                MeritDay{MeritDay::DayOf(2026, 2, 28), 0, 180, 0}, MeritDay{MeritDay::DayOf(1999, 7, 4), 9000000000LL, 0, 0}})
        days[day.day] = day;
    return days;
}

} // namespace

TEST(HistoryCsv, TextIsAHeaderThenADayALineInDateOrder)
{
    // The merit column is the sum of the three after it, as in 150 + 30 + 1000 = 1180.
    EXPECT_EQ(HistoryCsv::Text(SomeDays()), "date,merit,strikes,automatic,granted\n"
                                            "1999-07-04,9000000000,9000000000,0,0\n"
                                            "2025-12-31,1180,150,30,1000\n"
                                            "2026-01-01,1,1,0,0\n"
                                            "2026-02-28,180,0,180,0\n");
    EXPECT_EQ(HistoryCsv::Text({}), "date,merit,strikes,automatic,granted\n");
}

TEST(HistoryCsv, AnExportedFileReadsBackDayForDay)
{
    TempFolder folder;
    const std::string path = folder / "days.csv";
    std::string error;
    // A file already stands at the path, so the export must replace it and not merely create one.
    // Any of the old text left behind would make the parse below fail.
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(path, "an older file, longer than the new one will be\n", error));
    ASSERT_TRUE(HistoryCsv::Export(path, SomeDays(), error)) << error;
    auto text = engine::FileSystem::ReadAll(path, error);
    ASSERT_TRUE(text) << error;
    auto days = HistoryCsv::Parse(*text, error);
    ASSERT_TRUE(days) << error;
    // Parse gives a list of days, which is keyed by day again here so that it can be compared with
    // the map that was exported.
    std::map<int, MeritDay> back;
    for (const MeritDay& day : *days)
        back[day.day] = day;
    EXPECT_EQ(back, SomeDays());
    EXPECT_FALSE(engine::FileSystem::Exists(engine::FileSystem::TemporaryPathFor(path))) << "no temporary file is left";
}

TEST(HistoryCsv, AFolderThatIsNotThereFailsWithAReason)
{
    TempFolder folder;
    std::string error;
    // The export does not make the missing parent folder; it fails and says why.
    EXPECT_FALSE(HistoryCsv::Export(folder / "missing/days.csv", SomeDays(), error));
    EXPECT_FALSE(error.empty());
}

struct BadText {
    const char* name;
    const char* text;
    const char* error;
};

class HistoryCsvBad : public ::testing::TestWithParam<BadText> {};

// The whole message is compared, so a change of its wording in the parser must be made in the
// cases too.
TEST_P(HistoryCsvBad, IsRefusedNamingTheLine)
{
    std::string error;
    EXPECT_FALSE(HistoryCsv::Parse(GetParam().text, error));
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HistoryCsvBad,
    ::testing::Values(
        BadText{"Empty", "", "the text is empty"},
        BadText{"NoHeader", "2026-01-01,1,1,0,0\n", "line 1 is not the header \"date,merit,strikes,automatic,granted\""},
        BadText{"NoSuchDate", "date,merit,strikes,automatic,granted\n2026-02-30,1,1,0,0\n",
                "line 2 is no day: \"2026-02-30,1,1,0,0\""},
        BadText{"MeritIsNotTheSum", "date,merit,strikes,automatic,granted\n2026-01-01,5,1,0,0\n",
                "line 2 is no day: \"2026-01-01,5,1,0,0\""},
        BadText{"AFieldShort", "date,merit,strikes,automatic,granted\n2026-01-01,1,1,0\n",
                "line 2 is no day: \"2026-01-01,1,1,0\""},
        BadText{"ANegativeCount", "date,merit,strikes,automatic,granted\n2026-01-01,0,1,-1,0\n",
                "line 2 is no day: \"2026-01-01,0,1,-1,0\""}),
    CaseName());

namespace {

// Something already at the export's path that is not a plain file.
struct InTheWayCase {
    const char* name;
    // Puts the obstacle into the test's own folder, except for the device, which is already there
    // and needs no folder.
    std::function<std::string(const TempFolder&)> make; // returns the path to export to
    const char* said;                                   // part of the error
};

const InTheWayCase InTheWayCases[] = {
    {"SymbolicLink",
     [](const TempFolder& folder) {
         // The stream is a temporary, closed at the end of this statement, so the text is in the
         // file before the link is made.
         std::ofstream(folder / "target.csv") << "kept\n";
         std::filesystem::create_symlink(folder / "target.csv", folder / "days.csv");
         return folder / "days.csv";
     },
     "is a symbolic link"},
    {"DanglingSymbolicLink",
     [](const TempFolder& folder) {
         // A check that follows links would find nothing at this path, so the export has to look
         // at the link itself.
         std::filesystem::create_symlink(folder / "nowhere.csv", folder / "days.csv");
         return folder / "days.csv";
     },
     "is a symbolic link"},
    {"Pipe",
     [](const TempFolder& folder) {
         // Opening a pipe for writing waits until something reads from it, so the export must find
         // out what the path is before it opens it.
         mkfifo((folder / "days.csv").c_str(), 0600);
         return folder / "days.csv";
     },
     "is a pipe"},
    {"Folder",
     [](const TempFolder& folder) {
         std::filesystem::create_directory(folder / "days.csv");
         return folder / "days.csv";
     },
     "is a folder"},
    {"Device", [](const TempFolder&) { return std::string("/dev/null"); }, "/dev/null is a device"},
};

class HistoryCsvInTheWay : public ::testing::TestWithParam<InTheWayCase> {};

} // namespace

TEST_P(HistoryCsvInTheWay, IsRefusedAndLeftAsItWas)
{
    TempFolder folder;
    const std::string path = GetParam().make(folder);
    struct stat before {};
    // lstat describes the link and not its target; stat would fail on the dangling link.
    ASSERT_EQ(lstat(path.c_str(), &before), 0);

    std::string error;
    EXPECT_FALSE(HistoryCsv::Export(path, SomeDays(), error));
    EXPECT_NE(error.find(GetParam().said), std::string::npos) << error;

    struct stat after {};
    ASSERT_EQ(lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    // The same inode shows that the entry was not removed and made again, nor replaced by a
    // rename.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_FALSE(engine::FileSystem::Exists(engine::FileSystem::TemporaryPathFor(path)));
    // Only the SymbolicLink case has this file; its text shows that nothing was written through
    // the link.
    if (engine::FileSystem::Exists(folder / "target.csv")) {
        EXPECT_EQ(ReadFileBytes(folder / "target.csv"), "kept\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, HistoryCsvInTheWay, ::testing::ValuesIn(InTheWayCases), CaseName{});
