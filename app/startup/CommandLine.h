#pragma once
// The command line of woodenfish.
#include "engine/time/Clock.h"

#include <optional>
#include <string>

struct CommandLine {
    bool headless = false;
    std::optional<float> fixedStep;      // --fixed-step S (headless default 1/90)
    std::string scriptFile;              // --script FILE
    std::string settingsFile;            // --settings FILE
    std::string dataDir;                 // --data-dir DIR (the persistent data path)
    std::string assetDir;                // --assets DIR (folder with install/, resources/, settings.toml)
    int width = 405, height = 877;       // --size WxH
    std::optional<engine::LocalDateTime> clock; // --clock YYYY-MM-DDTHH:MM:SS, local: where the calendar starts
    bool help = false;

    // False with a message for an unknown or incomplete option.
    static bool Parse(int argc, char** argv, CommandLine& out, std::string& error);
    static const char* Usage();
};
