// Resident memory screen by screen: the whole app in-process and headless
// with the real start scene and assets, the main screen open; each screen is
// opened as a person opens it (a script of clicks), held for a moment, and
// closed again. Printed: the resident memory on the main screen, on each
// screen, back on the main screen after each, the peak of the whole visit and
// the figure on the main screen after all of them.
//
//   build/bench/bench_screens_memory [--only NAME]
// (bench/figures.sh runs it for its memory figures.)
#include "AppBench.h"
#include "app/audio/AudioManager.h"
#include "app/ui/UIPanelManager.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/platform/Settings.h"
#include "support/ShippedDataPaths.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Visit {
    const char* name;     // also the figure's key
    const char* open;     // the script that opens the screen and uses it
    const char* close;    // the script that goes back to the main screen
    bool plays = false;   // a recording plays once it is open
};

// The board's close button is found before the screen's under it. A recording
// started on the player plays on after its screen closes, as it does for a person.
const Visit visits[] = {
    {"pray", "click PrayBtn\nwait 1.5", "click CloseBtn\nwait 1.5"},
    {"music", "click MusicBtn\nwait 0.8", "click CloseBtn\nwait 1.5"},
    {"scene", "click BGBtn\nwait 0.8", "click CloseBtn\nwait 1.5"},
    {"text", "click TextBtn\nwait 0.8", "click CloseBtn\nwait 1.5"},
    {"settings", "click SettingBtn\nwait 0.8", "click CloseBtn\nwait 1.5"},
    {"feedback", "click FeedBackBtn\nwait 0.8", "click CloseBtn\nwait 1.5"},
    {"history", "click DayPlate\nwait 0.8", "click CloseBtn\nwait 1.5"},
    {"scripture", "click ConfucianBtn\nwait 0.8", "click CloseBtn\nwait 1.5"},
    {"player", "click ConfucianBtn\nwait 0.5\nclick PlayBtn\nwait 4", "click BackBtn\nwait 0.3\nclick CloseBtn\nwait 1.5", true},
    {"board", "click ConfucianBtn\nwait 0.5\nclick PlayBtn\nwait 1\nclick CopyBtn\nwait 1.5",
     "click CloseBtn\nwait 0.3\nclick BackBtn\nwait 0.3\nclick CloseBtn\nwait 1.5", true},
};

// Runs a script to its end in the app's frame loop; false when it failed.
bool RunScript(const std::string& name, const std::string& text)
{
    std::string error;
    if (!engine::ScriptRunner::Parse(text, name, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    for (int frames = 0; !engine::ScriptRunner::Finished(); ++frames) {
        if (frames > 90 * 120 || engine::Application::QuitRequested()) {
            std::fprintf(stderr, "%s: the script did not finish\n", name.c_str());
            return false;
        }
        engine::ScriptRunner::Step();
        engine::Application::RunFrame();
    }
    return true;
}

double Mb(long kb) { return double(kb) / 1024.0; }

} // namespace

int main(int argc, char** argv)
{
    const char* only = nullptr;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--only"))
            only = argv[i + 1];
    setenv("SDL_VIDEODRIVER", "offscreen", 0);

    TempFolder data;
    ShippedDataPaths paths(data.Path());
    std::string error;
    if (!LoadShippedSettings())
        return 1;
    engine::ApplicationOptions options;
    options.headless = true;
    options.fixedStep = 1.0f / 90; // the script's waits in frames of the app's rate, run as fast as they go
    if (!OpenAppOnStartScene(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    UIPanelManager::Instance().OpenPanel(PanelType::MainPanel);
    if (!RunScript("settle", "wait 1"))
        return 1;
    const long mainKb = ResidentKb();
    std::printf("%-10s %8s %8s\n", "screen", "open MB", "back MB");
    std::printf("%-10s %8.1f\n", "main", Mb(mainKb));
    std::string figures = "main_mb=" + std::to_string(Mb(mainKb));
    double worst = 0;
    for (const Visit& visit : visits) {
        if (only && std::strcmp(only, visit.name))
            continue;
        if (!RunScript(visit.name, visit.open))
            return 1;
        const long openKb = ResidentKb();
        std::optional<PanelType> top = UIPanelManager::Instance().TopPanel();
        if (!top || *top == PanelType::MainPanel) {
            std::fprintf(stderr, "%s: the screen did not open\n", visit.name);
            return 1;
        }
        if (visit.plays && !AudioManager::Instance().IsAudioPlaying()) {
            std::fprintf(stderr, "%s: the recording does not play\n", visit.name);
            return 1;
        }
        if (!RunScript(visit.name, visit.close))
            return 1;
        const long backKb = ResidentKb();
        if (UIPanelManager::Instance().TopPanel() != PanelType::MainPanel) {
            std::fprintf(stderr, "%s: the screen did not close\n", visit.name);
            return 1;
        }
        worst = std::max(worst, Mb(openKb));
        std::printf("%-10s %8.1f %8.1f\n", visit.name, Mb(openKb), Mb(backKb));
        figures += std::string(" ") + visit.name + "_mb=" + std::to_string(Mb(openKb));
    }
    const long afterKb = ResidentKb();
    const long peakKb = PeakResidentKb();
    engine::Application::Close();
    std::printf("after all screens: %.1f MB on the main screen, peak %.1f MB, the most on one screen %.1f MB\n",
                Mb(afterKb), Mb(peakKb), worst);
    std::printf("%s worst_screen_mb=%.1f peak_mb=%.1f after_all_mb=%.1f\n", figures.c_str(), worst, Mb(peakKb),
                Mb(afterKb));
    return 0;
}
