#include "app/startup/CommandLine.h"

#include "engine/core/NumberText.h"

#include <string_view>

namespace {

// Below a millisecond a scripted second takes a thousand frames and more.
constexpr double MinFixedStep = 0.001, MaxFixedStep = 1;
constexpr long long MinSide = 64, MaxSide = 8192;

} // namespace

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
            auto step = engine::NumberText::Decimal(text, MinFixedStep, MaxFixedStep);
            if (!step) {
                error = "--fixed-step needs seconds from 0.001 to 1, not \"" + text + "\"";
                return false;
            }
            out.fixedStep = static_cast<float>(*step);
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
            const size_t x = text.find('x');
            auto w = engine::NumberText::Whole(std::string_view(text).substr(0, x), MinSide, MaxSide);
            auto h = x == std::string::npos ? std::nullopt
                                            : engine::NumberText::Whole(std::string_view(text).substr(x + 1), MinSide, MaxSide);
            if (!w || !h) {
                error = "--size needs WIDTHxHEIGHT, each from 64 to 8192, not \"" + text + "\"";
                return false;
            }
            out.width = static_cast<int>(*w);
            out.height = static_cast<int>(*h);
        } else {
            error = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
    }
    if (out.headless && !out.fixedStep)
        out.fixedStep = 1.0f / 90.0f;
    return true;
}
