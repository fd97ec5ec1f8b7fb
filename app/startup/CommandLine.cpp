#include "app/startup/CommandLine.h"

#include <cstdio>
#include <cstring>
#include <string_view>

const char* CommandLine::Usage()
{
    return "usage: woodenfish [--headless] [--fixed-step SECONDS] [--script FILE] [--settings FILE]\n"
           "                  [--data-dir DIR] [--assets DIR] [--size WIDTHxHEIGHT]\n";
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
        } else {
            error = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
    }
    if (out.headless && !out.fixedStep)
        out.fixedStep = 1.0f / 90.0f;
    return true;
}
