#pragma once
// What the whole-app benchmarks share: the app opened in-process on its real
// start scene with the tables loaded, and the resident memory and percentiles
// of the figures they print.
#include "app/config/ConfigData.h"
#include "app/startup/AppWiring.h"
#include "app/ui/PanelClasses.h"
#include "engine/app/Application.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"

#include <BuildInfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"), -1 when /proc does not tell.
inline long StatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtol(line.c_str() + field.size(), nullptr, 10);
    return -1;
}

// The process's resident memory in KiB, -1 when /proc does not tell.
inline long ResidentKb() { return StatusKb("VmRSS:"); }
// The most it has held so far.
inline long PeakResidentKb() { return StatusKb("VmHWM:"); }

// The value at fraction `p` (0 to 1) of the sorted values; 0 for none.
inline double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

// Loads the shipped settings; false (the reason printed) when they cannot be read.
inline bool LoadShippedSettings()
{
    std::string error;
    if (engine::Settings::Load(std::string(WOODENFISH_ASSET_DIR) + "/settings.toml", error))
        return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

// Opens the app with `options` on the start scene, without the loading
// screen's logic, and runs frames until the tables are in. False with the
// reason in `error`.
inline bool OpenAppOnStartScene(const engine::ApplicationOptions& options, std::string& error)
{
    WireApp();
    PanelClasses::SetLogic("LoadingLogic", {});
    if (!engine::Application::Open(options, error))
        return false;
    auto scene = engine::Resources::LoadTemplate("Scenes/Game");
    if (!scene || !engine::TemplateBuilder::Build(scene->root, scene->path, nullptr, error)) {
        error = "start scene: " + error;
        return false;
    }
    for (int i = 0; i < 300 && ConfigData::Instance().SceneArr().empty(); ++i)
        engine::Application::RunFrame();
    return true;
}
