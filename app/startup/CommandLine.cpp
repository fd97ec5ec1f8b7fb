/*
 * Turns the command line into a CommandLine record and produces the usage, help and version texts.
 * One table describes the options: Parse looks words up in it, and Usage, Help and Options print
 * or copy it, so the texts cannot name an option the parser does not know. Parse settles the value
 * of each option, then hands it to Apply, which stores it or passes it to a checking function. The
 * first error ends the parse with a message and false.
 */
#include "app/startup/CommandLine.h"

#include "engine/core/NumberText.h"

#include <BuildInfo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

// Below a millisecond a scripted second takes a thousand frames and more.
constexpr double MinFixedStep = 0.001, MaxFixedStep = 1;
// The limits hold for each side alone. The error text in ParseSize spells them out, so a change
// here needs one there.
constexpr long long MinSide = 64, MaxSide = 8192;

// A new option needs a value here, a row in OptionTable and a case in Apply.
enum class Option { Headless, Renderer, FixedStep, Script, Settings, DataDir, Assets, Size, Clock, ExportHistory, Verbose, Help, Version };

// The views point at string literals, so copies of them stay valid for the whole run.
struct OptionInfo {
    Option option;
    std::string_view name;       // the long name
    std::string_view shortName;  // "-h" or empty
    // This text also steers Parse: non-empty means a value must follow, and the exact words FILE
    // and DIR make it refuse an empty one.
    std::string_view value;      // what the value is called; empty: a switch
    std::string_view help;       // one line
};

// The order of the rows is the order in which usage and help list the options.
constexpr OptionInfo OptionTable[] = {
    {Option::Headless, "--headless", "", "", "run without a window or a sound device"},
    {Option::Renderer, "--renderer", "", "WAY", "draw the window: gpu, software (in memory) or auto"},
    {Option::Script, "--script", "", "FILE", "drive the app by the commands in FILE"},
    {Option::FixedStep, "--fixed-step", "", "SECONDS", "game time per frame (headless: 1/90)"},
    {Option::Size, "--size", "", "WIDTHxHEIGHT", "window size in points (default: as last left)"},
    {Option::Settings, "--settings", "", "FILE", "read FILE instead of the shipped settings"},
    {Option::DataDir, "--data-dir", "", "DIR", "keep player data in DIR (default: see below)"},
    {Option::Assets, "--assets", "", "DIR", "read the app's data from DIR, not the installed"},
    {Option::Clock, "--clock", "", "TIME", "calendar starts at local TIME (YYYY-MM-DDTHH:MM:SS)"},
    {Option::ExportHistory, "--export-history", "", "FILE", "write the merit history to FILE as CSV and exit"},
    {Option::Verbose, "--verbose", "", "", "print the engine log whatever the settings say"},
    {Option::Help, "--help", "-h", "", "show this help and exit"},
    {Option::Version, "--version", "", "", "show the name and version and exit"},
};

// Names must match in full; "--head" finds nothing. The check for an empty short name matters for
// an empty argument, which would otherwise match the first option without one.
const OptionInfo* Find(std::string_view name)
{
    for (const OptionInfo& info : OptionTable)
        if (name == info.name || (!info.shortName.empty() && name == info.shortName))
            return &info;
    return nullptr;
}

bool ParseFixedStep(const std::string& text, CommandLine& out, std::string& error)
{
    auto step = engine::NumberText::Decimal(text, MinFixedStep, MaxFixedStep);
    if (!step) {
        error = "--fixed-step needs seconds from 0.001 to 1, not \"" + text + "\"";
        return false;
    }
    out.fixedStep = static_cast<float>(*step);
    return true;
}

// "800x600" splits at index 3 into "800" and "600". With no x, find gives npos, and the height is
// ruled out by hand: npos + 1 wraps to 0, so a plain "800" would otherwise be read as both sides.
bool ParseSize(const std::string& text, CommandLine& out, std::string& error)
{
    const size_t x = text.find('x');
    auto w = engine::NumberText::Whole(std::string_view(text).substr(0, x), MinSide, MaxSide);
    auto h = x == std::string::npos ? std::nullopt
                                    : engine::NumberText::Whole(std::string_view(text).substr(x + 1), MinSide, MaxSide);
    if (!w || !h) {
        error = "--size needs WIDTHxHEIGHT (64 to 8192 each), not \"" + text + "\"";
        return false;
    }
    out.size = CommandLine::Size{int(*w), int(*h)};
    return true;
}

// Whether the calendar has that day: no 29 February outside leap years.
bool IsCalendarDay(int year, int month, int day)
{
    return std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(unsigned(month)),
                                       std::chrono::day(unsigned(day))).ok();
}

bool ParseRenderer(const std::string& text, CommandLine& out, std::string& error)
{
    out.drawing = engine::WindowDrawingNamed(text);
    if (!out.drawing)
        error = "--renderer needs gpu, software or auto, not \"" + text + "\"";
    return out.drawing.has_value();
}

// The six numbers must be the whole text: a further character fills tail and makes sscanf return 7
// instead of 6. The range checks come before IsCalendarDay, so no negative month or day reaches
// its unsigned casts. "2024-02-30T10:00:00" passes the ranges and fails on the calendar.
bool ParseClock(const std::string& text, CommandLine& out, std::string& error)
{
    engine::LocalDateTime at;
    char tail = 0;
    auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Four-digit years: the record's stamps and the calendar go to 9999.
    bool valid = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &at.year, &at.month, &at.day, &at.hour, &at.minute,
                             &at.second, &tail) == 6
              && within(at.year, 1971, 9999) && within(at.month, 1, 12) && within(at.day, 1, 31)
              && IsCalendarDay(at.year, at.month, at.day)
              && within(at.hour, 0, 23) && within(at.minute, 0, 59) && within(at.second, 0, 59);
    if (!valid) {
        error = "--clock needs a local date-time YYYY-MM-DDTHH:MM:SS, not \"" + text + "\"";
        return false;
    }
    out.clock = at;
    return true;
}

// The switches ignore value, which Parse leaves empty for them. File and folder names are stored
// as given, without a look at the disk.
bool Apply(Option option, const std::string& value, CommandLine& out, std::string& error)
{
    switch (option) {
    case Option::Headless: out.headless = true; return true;
    case Option::Verbose: out.verbose = true; return true;
    case Option::Help: out.help = true; return true;
    case Option::Version: out.version = true; return true;
    case Option::FixedStep: return ParseFixedStep(value, out, error);
    case Option::Size: return ParseSize(value, out, error);
    case Option::Clock: return ParseClock(value, out, error);
    case Option::Renderer: return ParseRenderer(value, out, error);
    case Option::Script: out.scriptFile = value; return true;
    case Option::Settings: out.settingsFile = value; return true;
    case Option::DataDir: out.dataDir = value; return true;
    case Option::Assets: out.assetDir = value; return true;
    case Option::ExportHistory: out.exportHistory = value; return true;
    }
    // Each enumerator returns above. Leaving out a default lets a compiler warn about a missing
    // case.
    return false;
}

} // namespace

std::string CommandLine::Usage()
{
    // Every option in brackets, wrapped under the program's name.
    const std::string lead = "usage: woodenfish ";
    std::string text = lead, line;
    for (const OptionInfo& info : OptionTable) {
        std::string item = "[" + std::string(info.name) + (info.value.empty() ? "" : " " + std::string(info.value)) + "]";
        // The lead is 18 characters wide, and the 1 is the space between items. After --headless,
        // --renderer and --script the line holds 45, and --fixed-step with its value needs 22: 18
        // + 45 + 1 + 22 is 86, so it starts the next line.
        if (!line.empty() && lead.size() + line.size() + 1 + item.size() > 80) {
            text += line + "\n" + std::string(lead.size(), ' ');
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    return text + line + "\nTry 'woodenfish --help' for more information.\n";
}

std::string CommandLine::Help()
{
    auto left = [](const OptionInfo& info) {
        // Four spaces take the width of "-h, ", which keeps the long names in one column.
        std::string text = info.shortName.empty() ? "    " : std::string(info.shortName) + ", ";
        text += info.name;
        if (!info.value.empty())
            text += "=" + std::string(info.value);
        return text;
    };
    // The widest left part sets the column for all rows. "--export-history=FILE" with its four
    // leading spaces is 25 wide, so the column is 27 and descriptions start after 29 characters,
    // the row's indent of two included.
    size_t column = 0;
    for (const OptionInfo& info : OptionTable)
        column = std::max(column, left(info).size() + 2);
    std::string text = "usage: woodenfish [OPTION]...\n"
                       "Strike the wooden fish and count the merit.\n\n";
    for (const OptionInfo& info : OptionTable) {
        std::string line = left(info);
        line.resize(column, ' ');
        text += "  " + line + std::string(info.help) + "\n";
    }
    text += "\nPlayer data is kept in $XDG_DATA_HOME/woodenfish (~/.local/share/woodenfish).\n"
            "Settings in $XDG_CONFIG_HOME/woodenfish/settings.toml (~/.config/woodenfish/)\n"
            "change the shipped ones key by key.\n";
    return text;
}

std::vector<CommandLine::OptionText> CommandLine::Options()
{
    std::vector<OptionText> texts;
    for (const OptionInfo& info : OptionTable)
        texts.push_back({info.name, info.shortName, info.value, info.help});
    return texts;
}

std::string CommandLine::Version() { return std::string("woodenfish ") + WOODENFISH_VERSION + "\n"; }

// Values are stored as they are read, so after a false return out may hold the options before the
// bad one. A repeated option overwrites its earlier value. Help and version only set flags here,
// so a later bad word still fails the parse.
bool CommandLine::Parse(int argc, char** argv, CommandLine& out, std::string& error)
{
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Only the first "--" is skipped; a second one is reported as an unexpected argument.
        if (arg == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string> inlineValue;
        // The first equals sign splits the word: "--script=a=b.txt" gives the value "a=b.txt".
        // Short names are not split, so "-h=1" is unknown.
        if (arg.starts_with("--"))
            if (auto equals = arg.find('='); equals != std::string_view::npos) {
                name = arg.substr(0, equals);
                inlineValue = std::string(arg.substr(equals + 1));
            }
        const OptionInfo* info = optionsEnded ? nullptr : Find(name);
        if (!info) {
            // The program takes no operands: after "--" every word is one too many.
            error = arg.starts_with("-") && !optionsEnded ? "unknown option \"" + std::string(name) + "\""
                                                          : "unexpected argument \"" + std::string(arg) + "\"";
            return false;
        }
        std::string value;
        if (info->value.empty()) {
            if (inlineValue) {
                error = "option " + std::string(info->name) + " takes no value";
                return false;
            }
        } else if (inlineValue) {
            value = *inlineValue;
        } else if (i + 1 < argc) {
            // The next word is taken whatever it looks like: "--script --headless" names a script
            // file called "--headless".
            value = argv[++i];
        } else {
            error = std::string(info->name) + " needs a value (" + std::string(info->value) + ")";
            return false;
        }
        // An empty name would mean the current folder or the default one.
        if ((info->value == "FILE" || info->value == "DIR") && value.empty()) {
            error = std::string(info->name) + " needs a " + std::string(info->value) + ", not an empty value";
            return false;
        }
        if (!Apply(info->option, value, out, error))
            return false;
    }
    // Done after the loop, so the place of --headless among the options does not matter and a step
    // given by hand wins. Without --headless an absent step stays unset.
    if (out.headless && !out.fixedStep)
        out.fixedStep = 1.0f / 90.0f;
    return true;
}
