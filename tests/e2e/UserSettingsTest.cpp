// The real binary with a user's own settings under $XDG_CONFIG_HOME: the keys
// it names change and the rest stay as shipped; a malformed file is reported
// by file, line and key, and the shipped settings are used.
#include "support/AppProcess.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>

namespace {

// Points the binary at a settings file inside the test's own folder, runs a short script and reads
// the result from the exit code and the messages. The title is checked by the script's expect
// line, inside the app, while the C++ side looks for the reported file, line and key. The fixture
// prepares the environment and the folder before a test writes its file, and the parameterised
// fixture below reuses it for files that are refused unread or unparsed.
class UserSettingsRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        environment.Set("XDG_CONFIG_HOME", app.Folder() + "/config");
        // The refused cases create their file directly at this path, and neither a symlink, mkfifo
        // nor an ofstream makes missing parent folders.
        std::filesystem::create_directories(app.Folder() + "/config/woodenfish");
    }

    std::string WriteUserSettings(const std::string& text) const
    {
        return app.Write("config/woodenfish/settings.toml", text);
    }

    AppProcess app;
    ScopedEnvironment environment;
};

TEST_F(UserSettingsRun, ChangesTheKeyItNamesAndLeavesTheRest)
{
    WriteUserSettings("[app]\ndisplay_name = \"敲木鱼\"\n");
    AppRun run = app.RunScript("frames 2\nexpect StartTitle 敲木鱼\nwait 0.6\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The log switch of the same table and the account's client id stay as shipped.
    EXPECT_NE(run.output.find("[Log] account service: initialised for client j4qq7uqgfff7s7sz43"), std::string::npos)
        << run.output;
}

TEST_F(UserSettingsRun, AMalformedFileIsReportedAndTheShippedSettingsAreUsed)
{
    std::string file = WriteUserSettings("[app]\ndisplay_name = 敲木鱼\n");
    AppRun run = app.RunScript("frames 2\nexpect StartTitle 木鱼\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("woodenfish: " + file + ":2: key \"app.display_name\": "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("woodenfish: " + file + " is not used; the app starts with the shipped settings\n"), std::string::npos)
        << run.output;
}

TEST_F(UserSettingsRun, AnUnknownKeyIsReportedWithItsLine)
{
    std::string file = WriteUserSettings("# mine\n[app]\ndisplay_name = \"敲木鱼\"\ndebug_shown = false\n");
    AppRun run = app.RunScript("frames 2\nexpect StartTitle 木鱼\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("woodenfish: " + file + ":4: key \"app.debug_shown\": no such setting\n"), std::string::npos)
        << run.output;
}

// A user file that is not a settings file at all: the app starts on the
// shipped settings at once and says why the file was not read.
struct RefusedFileCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* said;
};

void PrintTo(const RefusedFileCase& c, std::ostream* out) { *out << c.name; }

// Reading /dev/zero would never end and opening a pipe without a writer would block, so these two
// pass only if the file's type is checked before it is read. The large file has 2 << 20 = 2097152
// bytes, twice the limit.
const RefusedFileCase RefusedFileCases[] = {
    {"LinkToDevZero", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
     "is not a regular file"},
    {"Pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }, "is not a regular file"},
    {"TwoMegabytes", [](const std::string& path) { std::ofstream(path) << std::string(2 << 20, '#'); },
     "is larger than 1048576 bytes"},
    {"AKeyOfAHundredThousandParts",
     [](const std::string& path) {
         // This gives 100001 parts in about 200 kB, well under the size limit, so the refusal
         // comes from the count of parts.
         std::string key = "app";
         for (int i = 0; i < 100000; ++i)
             key += ".k";
         std::ofstream(path) << key << " = 1\n";
     },
     "a key has more than 64 dotted parts"},
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base.
class UserSettingsRefused : public UserSettingsRun, public ::testing::WithParamInterface<RefusedFileCase> {};

TEST_P(UserSettingsRefused, TheShippedSettingsAreUsedAndTheReasonSaid)
{
    const std::string file = app.Folder() + "/config/woodenfish/settings.toml";
    GetParam().make(file);
    AppRun run = app.RunScript("frames 2\nexpect StartTitle 木鱼\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("woodenfish: " + file + ": " + GetParam().said), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("woodenfish: " + file + " is not used; the app starts with the shipped settings\n"), std::string::npos)
        << run.output;
}

INSTANTIATE_TEST_SUITE_P(Files, UserSettingsRefused, ::testing::ValuesIn(RefusedFileCases),
                         [](const ::testing::TestParamInfo<RefusedFileCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST_F(UserSettingsRun, AVeryLongDisplayNameIsCutAndTheStartStaysQuick)
{
    // 200000 characters of three UTF-8 bytes each make 600000 bytes, so the file is small enough
    // to be read and the name itself is what gets cut.
    std::string name;
    for (int i = 0; i < 100000; ++i)
        name += "木鱼";
    WriteUserSettings("[app]\ndisplay_name = \"" + name + "\"\n");
    std::string shown;
    // 23 characters, starting and ending with 木, and the ellipsis make 24: the cut falls inside a
    // pair.
    for (int i = 0; i < 23; ++i)
        shown += i % 2 ? "鱼" : "木";
    AppRun run = app.RunScript("frames 2\nexpect StartTitle " + shown + "…\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
}

} // namespace
