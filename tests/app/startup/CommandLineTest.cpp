// The command line as GNU programs read theirs: values after a space or an
// "=", one help line per option, and a message for anything else.
#include "app/startup/CommandLine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Parses the words as a command line after the program's name.
bool ParseWords(std::vector<std::string> words, CommandLine& out, std::string& error)
{
    // Parse reads its words as main gets them, with the program's name at index 0, so the name
    // goes in front. The vector is taken by value, which keeps the insert away from the test's
    // parameter.
    words.insert(words.begin(), "woodenfish");
    std::vector<char*> argv;
    // The pointers are collected only after the insert, which may move the strings. They point
    // into the words themselves, so the words have to live until Parse returns.
    for (std::string& word : words)
        argv.push_back(word.data());
    return CommandLine::Parse(int(argv.size()), argv.data(), out, error);
}

// Flattens a parsed line into one text, so that a single comparison covers every field and a
// failure shows the whole result. The first ten fields are always written. The export file, the
// clock and the renderer are added only when given, so cases that do not use them need not mention
// them.
std::string Describe(const CommandLine& c)
{
    std::ostringstream text;
    // An absent step or size is written as "-", which keeps it apart from any number.
    // std::to_string writes six digits after the point, so a step of 1/90 reads 0.011111 and one
    // of 0.5 reads 0.500000.
    text << "headless=" << c.headless << " step=" << (c.fixedStep ? std::to_string(*c.fixedStep) : "-")
         << " script=" << c.scriptFile << " settings=" << c.settingsFile << " data=" << c.dataDir
         << " assets=" << c.assetDir << " size=" << (c.size ? std::to_string(c.size->width) + "x" + std::to_string(c.size->height) : "-")
         << " verbose=" << c.verbose << " help=" << c.help << " version=" << c.version;
    if (!c.exportHistory.empty())
        text << " export=" << c.exportHistory;
    // The numbers are written without leading zeros: 2028-02-29T12:00:05 comes out as
    // 2028-2-29T12:0:5, and the expected texts have to follow that.
    if (c.clock)
        text << " clock=" << c.clock->year << "-" << c.clock->month << "-" << c.clock->day << "T" << c.clock->hour << ":"
             << c.clock->minute << ":" << c.clock->second;
    if (c.drawing)
        text << " renderer=" << engine::NameOf(*c.drawing);
    return text.str();
}

// One command line that must be taken. The words leave out the program's name, which ParseWords
// adds.
struct GoodLine {
    const char* name;
    std::vector<std::string> words;
    const char* parsed;   // Describe() of the result
};

class CommandLineGood : public ::testing::TestWithParam<GoodLine> {};

TEST_P(CommandLineGood, ParsesTo)
{
    CommandLine parsed;
    std::string error;
    // A refused line ends the test here with the parser's message, so that a half-filled result is
    // not compared.
    ASSERT_TRUE(ParseWords(GetParam().words, parsed, error)) << error;
    EXPECT_EQ(Describe(parsed), GetParam().parsed);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineGood,
    ::testing::Values(
        GoodLine{"Nothing", {},
                 "headless=0 step=- script= settings= data= assets= size=- verbose=0 help=0 version=0"},
        GoodLine{"HeadlessStepsAtNinetyHertz", {"--headless"},
                 "headless=1 step=0.011111 script= settings= data= assets= size=- verbose=0 help=0 version=0"},
        GoodLine{"ValuesAfterASpace",
                 {"--script", "s.txt", "--settings", "a.toml", "--data-dir", "/d", "--assets", "/a", "--size", "480x960"},
                 "headless=0 step=- script=s.txt settings=a.toml data=/d assets=/a size=480x960 verbose=0 help=0 version=0"},
        GoodLine{"ValuesAfterAnEqualsSign",
                 {"--script=s.txt", "--settings=a=b.toml", "--size=480x960", "--fixed-step=0.5", "--headless"},
                 "headless=1 step=0.500000 script=s.txt settings=a=b.toml data= assets= size=480x960 verbose=0 help=0 version=0"},
        GoodLine{"Switches", {"--verbose", "-h", "--version"},
                 "headless=0 step=- script= settings= data= assets= size=- verbose=1 help=1 version=1"},
        GoodLine{"LongHelp", {"--help"},
                 "headless=0 step=- script= settings= data= assets= size=- verbose=0 help=1 version=0"},
        GoodLine{"ExportHistoryNamesItsFile", {"--data-dir", "/d", "--export-history", "days.csv"},
                 "headless=0 step=- script= settings= data=/d assets= size=- verbose=0 help=0 version=0 export=days.csv"},
        GoodLine{"DoubleDashEndsTheOptions", {"--verbose", "--"},
                 "headless=0 step=- script= settings= data= assets= size=- verbose=1 help=0 version=0"},
        GoodLine{"DoubleDashAsAValue", {"--script", "--"},
                 "headless=0 step=- script=-- settings= data= assets= size=- verbose=0 help=0 version=0"},
        GoodLine{"LeapDay", {"--clock", "2028-02-29T12:00:05"},
                 "headless=0 step=- script= settings= data= assets= size=- verbose=0 help=0 version=0 clock=2028-2-29T12:0:5"},
        GoodLine{"RendererInMemory", {"--renderer", "software"},
                 "headless=0 step=- script= settings= data= assets= size=- verbose=0 help=0 version=0 renderer=software"},
        GoodLine{"RendererOnTheGpu", {"--renderer=gpu"},
                 "headless=0 step=- script= settings= data= assets= size=- verbose=0 help=0 version=0 renderer=gpu"}),
    [](const ::testing::TestParamInfo<GoodLine>& info) { return std::string(info.param.name); });

// One command line that must be refused, with the complete message: it is compared as a whole, so
// any change of wording in the parser has to be made here too.
struct BadLine {
    const char* name;
    std::vector<std::string> words;
    const char* error;
};

class CommandLineBad : public ::testing::TestWithParam<BadLine> {};

TEST_P(CommandLineBad, SaysWhatIsWrong)
{
    CommandLine parsed;
    std::string error;
    // An EXPECT, not an ASSERT, so the message is still compared when a bad line is wrongly taken.
    EXPECT_FALSE(ParseWords(GetParam().words, parsed, error));
    EXPECT_EQ(error, GetParam().error);
}

// An unknown option is quoted without its value, so "--fly=high" is reported as "--fly". A value
// that is absent and one that is empty are different errors: "--script" at the end needs a value,
// "--script=" is told that its value is empty. Numbers must fill the whole value, which is why
// 480x960px is refused, and 32 is below the least width of 64. After "--" even a known option such
// as "--version" is only a stray argument.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineBad,
    ::testing::Values(
        BadLine{"UnknownOption", {"--fly"}, "unknown option \"--fly\""},
        BadLine{"UnknownOptionWithAValue", {"--fly=high"}, "unknown option \"--fly\""},
        BadLine{"UnknownShortOption", {"-x"}, "unknown option \"-x\""},
        BadLine{"StrayArgument", {"script.txt"}, "unexpected argument \"script.txt\""},
        BadLine{"MissingValue", {"--headless", "--script"}, "--script needs a value (FILE)"},
        BadLine{"ValueOnASwitch", {"--verbose=yes"}, "option --verbose takes no value"},
        BadLine{"SizeWithoutHeight", {"--size", "480"}, "--size needs WIDTHxHEIGHT (64 to 8192 each), not \"480\""},
        BadLine{"SizeWithTrailingText", {"--size=480x960px"},
                "--size needs WIDTHxHEIGHT (64 to 8192 each), not \"480x960px\""},
        BadLine{"SizeTooSmall", {"--size", "32x960"}, "--size needs WIDTHxHEIGHT (64 to 8192 each), not \"32x960\""},
        BadLine{"StepTooLong", {"--fixed-step", "2"}, "--fixed-step needs seconds from 0.001 to 1, not \"2\""},
        BadLine{"StepEmpty", {"--fixed-step="}, "--fixed-step needs seconds from 0.001 to 1, not \"\""},
        BadLine{"EmptyDataDir", {"--data-dir", ""}, "--data-dir needs a DIR, not an empty value"},
        BadLine{"EmptyScript", {"--script="}, "--script needs a FILE, not an empty value"},
        BadLine{"EmptyExportHistory", {"--export-history", ""}, "--export-history needs a FILE, not an empty value"},
        BadLine{"EmptySettings", {"--settings="}, "--settings needs a FILE, not an empty value"},
        BadLine{"EmptyAssets", {"--assets", ""}, "--assets needs a DIR, not an empty value"},
        BadLine{"NoLeapDay", {"--clock", "2027-02-29T12:00:00"},
                "--clock needs a local date-time YYYY-MM-DDTHH:MM:SS, not \"2027-02-29T12:00:00\""},
        BadLine{"DateWithoutTime", {"--clock", "2027-02-28"},
                "--clock needs a local date-time YYYY-MM-DDTHH:MM:SS, not \"2027-02-28\""},
        BadLine{"ThirtyFirstOfApril", {"--clock=2027-04-31T00:00:00"},
                "--clock needs a local date-time YYYY-MM-DDTHH:MM:SS, not \"2027-04-31T00:00:00\""},
        BadLine{"OptionAfterDoubleDash", {"--", "--version"}, "unexpected argument \"--version\""},
        BadLine{"SecondDoubleDash", {"--", "--"}, "unexpected argument \"--\""},
        BadLine{"RendererUnknown", {"--renderer", "opengl"}, "--renderer needs gpu, software or auto, not \"opengl\""}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

// The help's option lines: those that start with spaces and then a dash.
std::vector<std::string> OptionLines()
{
    // Lines are kept in the help's order. The search for the first character that is no space is
    // checked against npos before it is used as an index, as a line of spaces alone has none.
    std::vector<std::string> lines;
    std::istringstream help(CommandLine::Help());
    for (std::string line; std::getline(help, line);)
        if (line.starts_with("  ") && line.find_first_not_of(' ') != std::string::npos && line[line.find_first_not_of(' ')] == '-')
            lines.push_back(line);
    return lines;
}

class CommandLineHelp : public ::testing::TestWithParam<const char*> {};

TEST_P(CommandLineHelp, ListsTheOptionOnOneLine)
{
    // The parameter is the long name with its dashes, as a user types it.
    std::string option = GetParam();
    int lines = 0;
    for (const std::string& line : OptionLines()) {
        std::istringstream words(line);
        std::string first, second;
        words >> first >> second;
        // Three forms count as naming the option: the bare name, the name followed by "=" and a
        // value, and a short name with a comma before the long one, as in "-h, --help". Asking for
        // the exact word or an "=" right after it keeps a longer option with the same beginning
        // from being counted.
        bool named = first == option || first.starts_with(option + "=") || (first.ends_with(",") &&
                                                                            (second == option || second.starts_with(option + "=")));
        if (named) {
            ++lines;
            // A line of 34 characters or fewer fails, so an option listed with nothing but its
            // name does not pass.
            EXPECT_GT(line.size(), 34u) << "the line also says what the option does: " << line;
        }
    }
    // Zero means the help forgot the option, two or more that it is listed twice. The failure
    // prints the whole help.
    EXPECT_EQ(lines, 1) << CommandLine::Help();
}

// The names are written out by hand, 13 of them. A new option needs an entry here and a change of
// the two counts of 13 in the tests below.
INSTANTIATE_TEST_SUITE_P(Options, CommandLineHelp,
                         ::testing::Values("--headless", "--renderer", "--fixed-step", "--script", "--settings", "--data-dir",
                                           "--assets", "--size", "--clock", "--export-history", "--verbose", "--help",
                                           "--version"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names may not hold dashes, so only letters and digits are
                             // kept: "--data-dir" becomes datadir. The cast is needed because
                             // isalnum is undefined for a negative char.
                             std::string name;
                             for (char c : std::string(info.param))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

TEST(CommandLineHelpText, EveryOptionItListsIsOneTheParserTakes)
{
    std::vector<std::string> lines = OptionLines();
    // Fixes the number of lines before the loop, which would otherwise pass without checking
    // anything if no line were found.
    ASSERT_EQ(lines.size(), 13u) << CommandLine::Help();
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string option;
        // The first word is enough for most forms, since a value is joined to its name by "=". The
        // ending of that value's placeholder then picks a sample the parser can take: a word
        // ending in WIDTHxHEIGHT gets 480x960, one ending in SECONDS gets 0.5, and an ending not
        // listed gets "x", which suits files and folders. A new option with a stricter value needs
        // its own ending here.
        words >> option;
        if (option.ends_with(","))
            words >> option; // "-h, --help": the long name
        // An option with a value is given one that fits each of them.
        if (auto equals = option.find('='); equals != std::string::npos)
            option = option.substr(0, equals) + (option.ends_with("WIDTHxHEIGHT") ? "=480x960" : option.ends_with("SECONDS") ? "=0.5"
                                                : option.ends_with("TIME") ? "=2026-05-01T10:00:00"
                                                : option.ends_with("WAY")  ? "=auto" : "=x");
        CommandLine parsed;
        std::string error;
        // Each option is parsed alone into a fresh result, so none can pass thanks to another one.
        EXPECT_TRUE(ParseWords({option}, parsed, error)) << line << ": " << error;
        EXPECT_LE(line.size(), 80u) << line;
    }
}

TEST(CommandLineHelpText, UsageNamesEveryOptionAndPointsToTheHelp)
{
    std::string usage = CommandLine::Usage();
    EXPECT_TRUE(usage.starts_with("usage: woodenfish ")) << usage;
    std::vector<CommandLine::OptionText> options = CommandLine::Options();
    // The same 13 as the help's lines, so an option present in the table but absent from the help
    // shows up as a difference between the two tests.
    ASSERT_EQ(options.size(), 13u);
    for (const CommandLine::OptionText& option : options) {
        // An option reads "[name]" or "[name VALUE]" in the usage. Searching with both brackets
        // stops a name from being found inside a longer one.
        std::string item = "[" + std::string(option.name) + (option.value.empty() ? "]" : " " + std::string(option.value) + "]");
        EXPECT_NE(usage.find(item), std::string::npos) << item << " in\n" << usage;
    }
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 80u) << line;
    EXPECT_NE(usage.find("Try 'woodenfish --help'"), std::string::npos) << usage;
}

} // namespace

// The calendar may start in any four-digit year from 1971: the record's stamps
// are 64-bit, so years after 2037 are as good as any.
struct ClockLine {
    // One start time and whether it is taken. The expected message is built from the time, so it
    // needs no field.
    const char* name;
    const char* time;
    bool accepted;
};

class CommandLineClock : public ::testing::TestWithParam<ClockLine> {};

TEST_P(CommandLineClock, TakesYearsTo9999)
{
    CommandLine parsed;
    std::string error;
    // The branch below follows what the parser did, not what was expected, so a wrong verdict
    // still has its year or its message checked.
    const bool accepted = ParseWords({"--clock", GetParam().time}, parsed, error);
    EXPECT_EQ(accepted, GetParam().accepted) << error;
    if (accepted) {
        // Stops before the optional is dereferenced, in case the line was taken without a clock
        // being set.
        ASSERT_TRUE(parsed.clock);
        EXPECT_EQ(parsed.clock->year, std::stoi(std::string(GetParam().time).substr(0, 4)));
    } else {
        // A year out of range gets the same message as a malformed time, with the whole value
        // quoted.
        EXPECT_EQ(error, std::string("--clock needs a local date-time YYYY-MM-DDTHH:MM:SS, not \"") + GetParam().time + "\"");
    }
}

// The years sit on both sides of the limits. 2038-01-19T03:14:08, read as UTC, is one second past
// what a signed 32-bit count from 1970 can hold, and 2106-02-07T06:28:16 is one past the unsigned
// count; both must be taken. 1970 is a real year but lies before the first one allowed, and 10000
// has a digit too many.
INSTANTIATE_TEST_SUITE_P(
    Years, CommandLineClock,
    ::testing::Values(ClockLine{"TheLast32BitYear", "2037-12-31T23:59:59", true},
                      ClockLine{"AfterThe32BitLimit", "2038-01-19T03:14:08", true},
                      ClockLine{"Year2106", "2106-02-07T06:28:16", true},
                      ClockLine{"TheLastYear", "9999-12-31T23:59:59", true},
                      ClockLine{"AFiveDigitYear", "10000-01-01T00:00:00", false},
                      ClockLine{"BeforeTheEpochYear", "1970-06-01T00:00:00", false}),
    [](const ::testing::TestParamInfo<ClockLine>& info) { return std::string(info.param.name); });
