// The real binary's answers to --help, --version and a wrong command line:
// their exit codes and where their texts go.
#include "support/AppProcess.h"
#include "support/TempFolder.h"

#include <BuildInfo.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Only the program's stdout (its stderr is dropped).
CommandResult Stdout(const std::string& args)
{
    // The redirection is inside the parentheses, so it acts on the program itself, and nothing
    // done with the subshell's streams can bring the dropped text back. The arguments are pasted
    // in as shell text, which is why a test row can write '' for an empty one.
    return RunCommand("(" + std::string(WOODENFISH_BINARY) + " " + args + " 2>/dev/null)");
}

// Only the program's stderr.
CommandResult Stderr(const std::string& args)
{
    // The order matters: stderr is first pointed at the captured stdout, then stdout alone is sent
    // away. The other way round, both would be dropped.
    return RunCommand("(" + std::string(WOODENFISH_BINARY) + " " + args + " 2>&1 >/dev/null)");
}

TEST(CommandLineRun, HelpListsTheOptionsOnStdoutAndExitsZero)
{
    CommandResult run = Stdout("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.starts_with("usage: woodenfish [OPTION]...\n")) << run.output;
    // The newline before and the space after tie each fragment to an option at the start of its
    // own line, so a mention inside another option's description does not count.
    for (const char* line : {"\n      --headless ", "\n      --script=FILE ", "\n  -h, --help ", "\n      --version "})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << " in\n" << run.output;
    // A second run, since each helper captures one stream.
    EXPECT_EQ(Stderr("--help").output, "");
}

TEST(CommandLineRun, VersionNamesTheProgramAndTheProjectVersion)
{
    CommandResult run = Stdout("--version");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, std::string("woodenfish ") + WOODENFISH_VERSION + "\n");
    // The comparison above uses the same macro and would also hold for an empty version, so the
    // macro itself is checked for a dot.
    EXPECT_NE(std::string(WOODENFISH_VERSION).find('.'), std::string::npos) << "a version such as 1.0.0";
}

// One wrong command line. The name becomes part of the test's name, so it must be unique and made
// of letters and digits; the message leaves out the "woodenfish: " prefix and the line end.
struct WrongLine {
    const char* name;
    const char* args;
    const char* message;
};

class CommandLineRunWrong : public ::testing::TestWithParam<WrongLine> {};

TEST_P(CommandLineRunWrong, SaysWhatIsWrongWithTheUsageOnStderrAndExitsTwo)
{
    CommandResult run = Stderr(GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    // Nothing may come before the message, and the usage follows on the next line: for --fly the
    // output begins with woodenfish: unknown option "--fly", then usage: woodenfish.
    EXPECT_TRUE(run.output.starts_with(std::string("woodenfish: ") + GetParam().message + "\nusage: woodenfish "))
        << run.output;
    EXPECT_NE(run.output.find("Try 'woodenfish --help' for more information.\n"), std::string::npos) << run.output;
    EXPECT_EQ(Stdout(GetParam().args).output, "") << "nothing on stdout";
}

// Some rows fix an order or a distinction. A wrong option wins over a later --help, a missing
// value and an empty one get different messages, and after "--" even --version is a plain
// argument.
INSTANTIATE_TEST_SUITE_P(Lines, CommandLineRunWrong,
                         ::testing::Values(WrongLine{"UnknownOption", "--fly", "unknown option \"--fly\""},
                                           WrongLine{"MissingValue", "--headless --data-dir", "--data-dir needs a value (DIR)"},
                                           WrongLine{"BadSize", "--size=big", "--size needs WIDTHxHEIGHT (64 to 8192 each), not \"big\""},
                                           WrongLine{"HelpAfterAWrongOption", "--fly --help", "unknown option \"--fly\""},
                                           WrongLine{"EmptyDataDir", "--headless --data-dir ''", "--data-dir needs a DIR, not an empty value"},
                                           WrongLine{"EmptyScript", "--headless --script ''", "--script needs a FILE, not an empty value"},
                                           WrongLine{"EmptyExportHistory", "--export-history ''",
                                                     "--export-history needs a FILE, not an empty value"},
                                           WrongLine{"NoLeapDay", "--headless --clock 2027-02-29",
                                                     "--clock needs a local date-time YYYY-MM-DDTHH:MM:SS, not \"2027-02-29\""},
                                           WrongLine{"ArgumentAfterDoubleDash", "-- --version", "unexpected argument \"--version\""}),
                         [](const ::testing::TestParamInfo<WrongLine>& info) { return std::string(info.param.name); });

// A write to stdout that fails (here a full disk) fails the program, as GNU
// programs do: the text did not arrive.
struct FullLine {
    const char* name;
    const char* args;   // a script's output needs a data folder and the script: see below
};

class CommandLineRunFullDisk : public ::testing::TestWithParam<FullLine> {};

TEST_P(CommandLineRunFullDisk, SaysSoAndExitsOne)
{
    TempFolder folder;
    // The script has to print something, or there would be no write to fail.
    WriteFileBytes(folder / "print.txt", "frames 2\nprint StartTitle\nquit\n");
    std::string args = GetParam().args;
    // The marker is replaced here because the folder's path exists only once the test runs, while
    // the parameters are made beforehand.
    if (args == "SCRIPT")
        args = "--headless --data-dir " + (folder / "data") + " --script " + (folder / "print.txt");
    // Every write to /dev/full fails with "no space left", so no disk has to be filled. As in
    // Stderr, stderr is redirected first and stays readable.
    CommandResult run = RunCommand("(" + std::string(WOODENFISH_BINARY) + " " + args + " 2>&1 >/dev/full)");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("woodenfish: cannot write the output: No space left on device\n"), std::string::npos)
        << run.output;
}

INSTANTIATE_TEST_SUITE_P(Outputs, CommandLineRunFullDisk,
                         ::testing::Values(FullLine{"Version", "--version"}, FullLine{"Help", "--help"},
                                           FullLine{"ScriptPrint", "SCRIPT"}),
                         [](const ::testing::TestParamInfo<FullLine>& info) { return std::string(info.param.name); });

// "--" ends the options: what comes before it counts.
TEST(CommandLineRun, DoubleDashEndsTheOptions)
{
    // The counterpart of the ArgumentAfterDoubleDash row: there --version follows the dashes and
    // is refused, here it precedes them and is answered.
    CommandResult run = Stdout("--version --");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, std::string("woodenfish ") + WOODENFISH_VERSION + "\n");
}

} // namespace
