// Starts of the real binary that cannot do what they were asked, each refused
// at once with exit code 2 and a message naming the cause, and runs that end
// by themselves once their script is done.
#include "support/AppProcess.h"
#include "support/SettingsText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs the binary once per table row and compares its exit code and output with the row. A row
// holds arguments with a {dir} placeholder, an optional script and an optional edit of the shipped
// settings. The single test body writes those files into the test's folder first, then fills in
// the placeholder and starts the process, since the arguments point at the files. Rows that expect
// exit code 2 get one more check on the output.
struct StartCase {
    const char* name;
    std::string args;                           // "{dir}" stands for the test's own folder
    const char* script;                         // written to {dir}/script.txt when set
    std::function<void(std::string&)> settings; // an edit of the shipped settings, written to {dir}/settings.toml
    int exitCode;
    const char* message;                        // part of the output
};

// GoogleTest finds this by argument-dependent lookup, so it stays in StartCase's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so a replacement is not itself expanded: with
    // /t for {dir}, "{dir}/a {dir}/b" becomes "/t/a /t/b" in two turns. The searched string must
    // not be empty, or the loop would not end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::function<void(std::string&)> Set(const std::string& name, const std::string& value)
{
    // Captured by copy: the arguments are temporaries of the table's initialiser, and the edit
    // runs later, inside the test.
    return [=](std::string& text) { SetSettingLine(text, name, value); };
}

// Each prefix ends in a space so that a row can append options directly. All three must stand
// above StartCases, because globals of one file are initialised in order and the table reads them.
const std::string Headless = "--headless --data-dir {dir}/data ";
const std::string Scripted = Headless + "--script {dir}/script.txt ";
const std::string WithSettings = Scripted + "--settings {dir}/settings.toml ";

class StartRun : public ::testing::TestWithParam<StartCase> {};

const StartCase StartCases[] = {
    {"EmptySettingsFile", WithSettings, "quit\n", [](std::string& text) { text.clear(); }, 2,
     "the setting store.key is missing"},
    {"StoreKeyOfTheWrongLength", WithSettings, "quit\n", Set("key", "\"hX7#qLm\""), 2,
     "the setting store.key must be 8 ASCII characters"},
    {"StoreIvANumber", WithSettings, "quit\n", Set("iv", "12345678"), 2, "the setting store.iv must be 8 ASCII characters, not a whole number"},
    {"ClientIdMissing", WithSettings, "quit\n", [](std::string& text) { RemoveSettingLine(text, "client_id"); }, 2,
     "the setting account.client_id is missing"},
    {"ScriptIsAFolder", Headless + "--script {dir}", nullptr, nullptr, 2, "is a folder, not a script"},
    {"WaitForever", Scripted, "wait inf\n", nullptr, 2, "script.txt:1: \"wait\" needs a number of seconds from 0 to 3600, not \"inf\""},
    {"AbsurdWait", Scripted, "wait 1e12\n", nullptr, 2, "script.txt:1: \"wait\" needs a number of seconds"},
    {"FramesBeyondAnyCount", Scripted, "frames 99999999999999999999\n", nullptr, 2, "script.txt:1: \"frames\" needs a whole number"},
    {"FramesWithAFraction", Scripted, "frames 2.5\n", nullptr, 2, "script.txt:1: \"frames\" needs a whole number"},
    {"TinyFixedStep", Scripted + "--fixed-step 1e-9", "quit\n", nullptr, 2, "--fixed-step needs seconds from 0.001 to 1, not \"1e-9\""},
    {"FixedStepNan", Scripted + "--fixed-step nan", "quit\n", nullptr, 2, "--fixed-step needs seconds"},
    {"SizeWithTrailingLetters", Scripted + "--size 100x100junk", "quit\n", nullptr, 2, "--size needs WIDTHxHEIGHT"},
    {"SizeOverflowing", Scripted + "--size 99999999999x100", "quit\n", nullptr, 2, "--size needs WIDTHxHEIGHT"},
    {"MissingAssetsFolder", Scripted + "--assets {dir}/nowhere", "quit\n", nullptr, 2, "the assets folder {dir}/nowhere does not exist"},
    {"EmptyScript", Scripted, "", nullptr, 0, ""},
    {"ScriptWithoutQuit", Scripted, "frames 3\nprint StartTitle\n", nullptr, 0, "木鱼\n"},
    {"OnlyTheRequiredSettings", WithSettings,
     "wait 1\nclick LoginBtn\nwait 0.5\nclick SignInConfirmBtn\nwait 3\npress Mask\nwait 0.3\nexpect TotalValue 1\nquit\n",
     [](std::string& text) {
         // The assignment drops the shipped text altogether, so this run has just these keys to
         // start on.
         text = "[store]\nkey = \"hX7#qLm2\"\niv = \"Wd9$eR4t\"\n"
                "[songs]\nserver_base_url = \"https://songs.example.org/\"\n"
                "[account]\nclient_id = \"j4qq7uqgfff7s7sz43\"\nclient_token = \"ZGeThv4QBDvAYpcdBh5Zj1YQ3m2D72YzIayqDqpR\"\n"
                "[ads]\napp_id = \"5382941\"\nsplash_id = \"887654321\"\nbanner_id = \"948213576\"\n"
                "video_id = \"951736482\"\ninterstitial_id = \"953184726\"\n";
     },
     0, ""},
};

} // namespace

TEST_P(StartRun, EndsWithItsCodeAndSaysWhy)
{
    const StartCase& c = GetParam();
    AppProcess app;
    // A null script writes no file, while EmptyScript's "" is a real pointer and gives a file of
    // zero bytes.
    if (c.script)
        app.Write("script.txt", c.script);
    if (c.settings) {
        std::string text = ShippedSettingsText();
        c.settings(text);
        app.Write("settings.toml", text);
    }
    AppRun run = AppProcess::Run(Replaced(c.args, "{dir}", app.Folder()));
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    // An empty message is found at position 0, so rows without one check just the exit code.
    EXPECT_NE(run.output.find(Replaced(c.message, "{dir}", app.Folder())), std::string::npos) << run.output;
    if (c.exitCode == 2) {
        EXPECT_EQ(run.output.find("settings.toml:"), std::string::npos) << "no settings file is blamed for another cause";
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, StartRun, ::testing::ValuesIn(StartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });
