// Files read from outside: only regular files, only up to the cap, and a
// refusal that says why; a pipe or a device never blocks or floods the read.
#include "engine/platform/RegularFile.h"
#include "support/CaseNames.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace {

// 1024 bytes pass and 1025 are refused. The refusal expected in the table spells this number out,
// so the two must change together.
constexpr std::size_t Cap = 1024;

struct ReadCase {
    const char* name;
    std::function<void(const TempFolder&)> make; // puts something at folder/"file"
    // An empty string means a file read successfully with no bytes, and nullopt means a refusal;
    // the optional keeps EmptyFile apart from the failures.
    std::optional<std::string> content;          // what is read, or none
    const char* said;                            // part of the refusal
};

// The stream is a temporary, so it is flushed and closed at the end of the statement, before Read
// opens the file. Binary mode keeps the byte count exact, which the cases at the cap rely on.
void WriteFile(const TempFolder& folder, const std::string& bytes) { std::ofstream(folder / "file", std::ios::binary) << bytes; }

const ReadCase ReadCases[] = {
    {"SmallFile", [](const TempFolder& f) { WriteFile(f, "a = 1\n"); }, "a = 1\n", ""},
    {"EmptyFile", [](const TempFolder& f) { WriteFile(f, ""); }, "", ""},
    {"FileAtTheCap", [](const TempFolder& f) { WriteFile(f, std::string(Cap, 'x')); }, std::string(Cap, 'x'), ""},
    {"FileOverTheCap", [](const TempFolder& f) { WriteFile(f, std::string(Cap + 1, 'x')); }, std::nullopt,
     "is larger than 1024 bytes"},
    {"LinkToARegularFile",
     [](const TempFolder& f) {
         // A link is judged by what it leads to: this one reads as its target's text, while the
         // link to /dev/zero below is refused.
         std::ofstream(f / "real") << "b = 2\n";
         std::filesystem::create_symlink(f / "real", f / "file");
     },
     "b = 2\n", ""},
    {"LinkToDevZero", [](const TempFolder& f) { std::filesystem::create_symlink("/dev/zero", f / "file"); }, std::nullopt,
     "is not a regular file"},
    {"PipeWithNoWriter", [](const TempFolder& f) { mkfifo((f / "file").c_str(), 0600); }, std::nullopt,
     "is not a regular file"},
    {"Folder", [](const TempFolder& f) { std::filesystem::create_directory(f / "file"); }, std::nullopt,
     "is not a regular file"},
    {"Missing", [](const TempFolder&) {}, std::nullopt, "cannot be opened"},
};

class RegularFileRead : public ::testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(RegularFileRead, ReadsOnlyABoundedRegularFile)
{
    TempFolder folder;
    // The folder is new for this case, and make must run before Read, since it puts the thing to
    // be read there.
    GetParam().make(folder);
    std::string error;
    const auto content = engine::RegularFile::Read(folder / "file", Cap, error);
    EXPECT_EQ(content, GetParam().content);
    if (!GetParam().content) {
        // The refusal must hold the full path, a colon and the reason, in that order; other text
        // may stand around them. After a successful read, error is not looked at.
        EXPECT_NE(error.find(folder / "file" + ": " + GetParam().said), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, RegularFileRead, ::testing::ValuesIn(ReadCases), CaseName{});
