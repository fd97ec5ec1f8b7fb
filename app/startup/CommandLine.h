#pragma once
// The command line of woodenfish, read as GNU programs read theirs: long
// options with their value after a space or an "=", --help listing every
// option on one line, --version, and a message with the usage for anything
// else. One table of options serves the parser, the usage, the help and the
// manual page.
#include "engine/render/WindowDrawing.h"
#include "engine/time/Clock.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CommandLine {
    struct Size {
        int width = 0;   // points
        int height = 0;  // points
    };

    bool headless = false;
    std::optional<engine::WindowDrawing> drawing; // --renderer gpu|software|auto; none: the setting window.renderer
    std::optional<float> fixedStep;      // --fixed-step S (headless default 1/90)
    std::string scriptFile;              // --script FILE
    std::string settingsFile;            // --settings FILE (instead of the shipped settings)
    std::string dataDir;                 // --data-dir DIR (the persistent data path)
    std::string assetDir;                // --assets DIR (folder with install/, resources/, settings.toml)
    std::optional<Size> size;            // --size WxH; none: the size the window was left at
    std::optional<engine::LocalDateTime> clock; // --clock YYYY-MM-DDTHH:MM:SS, local: where the calendar starts
    std::string exportHistory;           // --export-history FILE: the merit history as CSV, then exit
    bool verbose = false;                // --verbose: the engine log on stderr whatever the settings say
    bool help = false;                   // --help, -h
    bool version = false;                // --version

    // False with a message for an unknown, incomplete or malformed option.
    static bool Parse(int argc, char** argv, CommandLine& out, std::string& error);
    // The synopsis and where to read more, for a wrong command line.
    static std::string Usage();
    // The synopsis and every option, one line each.
    static std::string Help();
    // "woodenfish" and the project's version.
    static std::string Version();

    // One option as the help shows it, for other renderings of the same table
    // (the manual page).
    struct OptionText {
        std::string_view name;       // "--script"
        std::string_view shortName;  // "-h" or empty
        std::string_view value;      // "FILE"; empty: a switch
        std::string_view help;       // one line
    };
    static std::vector<OptionText> Options();
};
