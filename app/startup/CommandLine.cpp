#include "app/startup/CommandLine.h"

#include <cstdio>
#include <cstring>
#include <string_view>

const char* CommandLine::Usage()
{
    return "usage: woodenfish [--headless] [--fixed-step SECONDS] [--script FILE] [--settings FILE]\n"
           "                  [--data-dir DIR] [--assets DIR] [--size WIDTHxHEIGHT]\n"
           "                  [--clock YYYY-MM-DDTHH:MM:SS]\n";
}

bool CommandLine::Parse(int argc, char** argv, CommandLine& out, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--fixed-step") {
            if (!value(text))
                return false;
            char* end = nullptr;
            float step = std::strtof(text.c_str(), &end);
            if (!end || *end || step <= 0 || step > 1) {
                error = "--fixed-step needs seconds between 0 and 1, not \"" + text + "\"";
                return false;
            }
            out.fixedStep = step;
        } else if (arg == "--script") {
            if (!value(out.scriptFile))
                return false;
        } else if (arg == "--settings") {
            if (!value(out.settingsFile))
                return false;
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir))
                return false;
        } else if (arg == "--assets") {
            if (!value(out.assetDir))
                return false;
        } else if (arg == "--size") {
            if (!value(text))
                return false;
            int w = 0, h = 0;
            if (std::sscanf(text.c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192) {
                error = "--size needs WIDTHxHEIGHT, not \"" + text + "\"";
                return false;
            }
            out.width = w;
            out.height = h;
        } else if (arg == "--clock") {
            if (!value(text))
                return false;
            engine::LocalDateTime at;
            char tail = 0;
            auto within = [](int value, int low, int high) { return value >= low && value <= high; };
            // The player record's stamps end in January 2038.
            bool valid = std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &at.year, &at.month, &at.day, &at.hour,
                                     &at.minute, &at.second, &tail) == 6
                      && within(at.year, 1971, 2037) && within(at.month, 1, 12) && within(at.day, 1, 31)
                      && within(at.hour, 0, 23) && within(at.minute, 0, 59) && within(at.second, 0, 59);
            if (!valid) {
                error = "--clock needs a local date-time YYYY-MM-DDTHH:MM:SS, not \"" + text + "\"";
                return false;
            }
            out.clock = at;
        } else {
            error = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
    }
    if (out.headless && !out.fixedStep)
        out.fixedStep = 1.0f / 90.0f;
    return true;
}
