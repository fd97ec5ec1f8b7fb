// Whole-app figures of the main screen, in-process and headless at the desktop
// window's size (405 × 877) with the real start scene, assets, tables and a
// player store in a fresh folder (the loading screen is skipped, the main
// screen opened as it opens it):
//   - from the start of main() to the first drawn frame, and to the main
//     screen's first frame;
//   - CPU time of an idle main screen over 10 s of wall time, as a share of
//     one core, and how many of those frames a system needed (this headless
//     run never rests; a window rests through the others, bench/figures.sh measures one);
//   - frame work (update and draw, Application::LastFrameWorkMs) while the fish
//     is pressed 20 times a second for 30 s, the player record written at
//     every strike; median, 99th percentile, worst and the count over 11.1 ms
//     (a 90 Hz frame), and the same for the main thread's CPU time per frame,
//     which a loaded machine disturbs less than wall time.
// Both run in the app's own frame loop, paced at its target rate on real time.
//   - resident memory (VmRSS) on the main screen, before and after the strikes.
//
//   build/bench/bench_main_screen [--strike-seconds S] [--idle-seconds S] [--strike-rate N] [--window]
// (bench/figures.sh runs it with a shorter strike and no idle phase.) --window
// runs it in a window on $DISPLAY, drawn the way a user's is (--renderer auto).
#include "AppBench.h"
#include "app/config/ConfigData.h"
#include "app/data/UserDataManager.h"
#include "app/startup/AppWiring.h"
#include "app/ui/PanelClasses.h"
#include "app/ui/UIPanelManager.h"
#include "engine/app/Application.h"
#include "engine/app/FrameRest.h"
#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/time/FrameSteps.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIRect.h"
#include "support/ShippedDataPaths.h"
#include "support/TempFolder.h"

#include <BuildInfo.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const auto processStart = Clock::now();

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) + 1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return 1e3 * double(now.tv_sec) + 1e-6 * double(now.tv_nsec);
}

bool Open(std::optional<float> fixedStep, bool window)
{
    engine::ApplicationOptions options;
    options.headless = !window;
    options.fixedStep = fixedStep;
    std::string error;
    if (!engine::Application::Open(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return true;
}

// The run after start-up, one phase after the other inside the app's own
// paced frame loop.
enum class Phase { Idle, Strike, Settle };
struct Run {
    Phase phase = Phase::Idle;
    Clock::time_point phaseStart = Clock::now();
    double cpuStart = CpuSeconds();
    long drawnStart = 0, idleFrames = 0, idleDrawn = 0, idleBusy = 0;
    double idleWall = 0, idleCpu = 0;
    double strikeEnd = 0, nextPress = 0, pressSeconds = 0.05;
    engine::Vector2 pressAt;
    int presses = 0;
    std::vector<double> frameMs;
    std::vector<double> frameCpuMs;
    Clock::time_point showingStart;
    std::vector<double> showingWaitUs; // striking: each drawn frame's wait before it is shown
    double lastThreadCpu = 0;
};
Run run;

// A press and release on the tap surface, in the frame's event step, every 0.05 s of game time (20/s) or as asked.
void DeliverPress()
{
    if (run.phase != Phase::Strike || engine::Time::GameTime() < run.nextPress)
        return;
    run.nextPress += run.pressSeconds;
    ++run.presses;
    engine::Input::PressMouseButton(0);
    engine::PointerEvents::PointerDown(run.pressAt);
    engine::PointerEvents::PointerUp(run.pressAt);
}

} // namespace

int main(int argc, char** argv)
{
    double strikeSeconds = 30, idleSeconds = 10, strikeRate = 20;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--window"))
            window = true;
        else if (i + 1 >= argc)
            break;
        else if (!std::strcmp(argv[i], "--strike-seconds"))
            strikeSeconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--idle-seconds"))
            idleSeconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--strike-rate"))
            strikeRate = std::max(1.0, std::atof(argv[++i]));
    }
    run.pressSeconds = 1 / strikeRate;
    if (!window)
        setenv("SDL_VIDEODRIVER", "offscreen", 0);

    TempFolder data;
    ShippedDataPaths paths(data.Path());
    std::string assets = WOODENFISH_ASSET_DIR;
    std::string error;
    if (!engine::Settings::Load(assets + "/settings.toml", error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    WireApp();
    PanelClasses::SetLogic("LoadingLogic", {});
    // Added before the app's own steps before showing; the one after them is added before the strikes.
    engine::FrameSteps::Add(engine::FrameStage::BeforeShowing, [] { run.showingStart = Clock::now(); });

    if (!Open(std::nullopt, window))
        return 1;
    auto scene = engine::Resources::LoadTemplate("Scenes/Game");
    if (!scene || !engine::TemplateBuilder::Build(scene->root, scene->path, nullptr, error)) {
        std::fprintf(stderr, "start scene: %s\n", error.c_str());
        return 1;
    }
    while (engine::Application::FramesDrawn() < 1)
        engine::Application::RunFrame();
    double firstFrameMs = MsSince(processStart);
    for (int i = 0; i < 300 && ConfigData::Instance().SceneArr().empty(); ++i)
        engine::Application::RunFrame();
    UIPanelManager::Instance().OpenPanel(PanelType::MainPanel);
    long drawn = engine::Application::FramesDrawn();
    while (engine::Application::FramesDrawn() == drawn)
        engine::Application::RunFrame();
    double mainFrameMs = MsSince(processStart);
    engine::SceneObject* mask = engine::Scene::Find("Game/UIRoot/FirstLayer/MainPanel/Mask");
    if (!mask) {
        std::fprintf(stderr, "the main screen did not open\n");
        return 1;
    }
    for (int i = 0; i < 30; ++i)
        engine::Application::RunFrame();
    long rssMain = ResidentKb();
    engine::Vector2 corners[4];
    mask->Rect()->GetWorldCorners(corners);
    run.pressAt = (corners[0] + corners[2]) * 0.5f;
    std::int64_t before = UserDataManager::Instance().DayValue();

    engine::FrameSteps::Add(engine::FrameStage::BeforeShowing, [] {
        if (run.phase == Phase::Strike)
            run.showingWaitUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - run.showingStart).count());
    });
    engine::Application::SetFrameDriver(&DeliverPress);
    run.phaseStart = Clock::now();
    run.cpuStart = CpuSeconds();
    run.drawnStart = engine::Application::FramesDrawn();
    engine::FrameSteps::Add(engine::FrameStage::EndOfFrame, [&] {
        double seconds = MsSince(run.phaseStart) / 1000;
        switch (run.phase) {
        case Phase::Idle:
            ++run.idleFrames;
            if (engine::FrameRest::SystemsNeed().IsNow())
                ++run.idleBusy;
            if (seconds < idleSeconds)
                return;
            run.idleWall = seconds;
            run.idleCpu = CpuSeconds() - run.cpuStart;
            run.idleDrawn = engine::Application::FramesDrawn() - run.drawnStart;
            run.phase = Phase::Strike;
            run.nextPress = engine::Time::GameTime();
            run.strikeEnd = engine::Time::GameTime() + strikeSeconds;
            run.lastThreadCpu = ThreadCpuMs();
            return;
        case Phase::Strike:
            // The work of the frame before this one (this one's is set after this step).
            run.frameMs.push_back(engine::Application::LastFrameWorkMs());
            // From this step to the last: one frame's work, the paced wait costs no CPU.
            run.frameCpuMs.push_back(ThreadCpuMs() - run.lastThreadCpu);
            run.lastThreadCpu = ThreadCpuMs();
            if (engine::Time::GameTime() >= run.strikeEnd) {
                run.phase = Phase::Settle;
                run.phaseStart = Clock::now();
            }
            return;
        case Phase::Settle:
            if (seconds >= 2)
                engine::Application::Quit(0);
            return;
        }
    });
    engine::Application::Run();
    run.frameMs.erase(run.frameMs.begin());
    run.frameCpuMs.erase(run.frameCpuMs.begin());
    std::int64_t counted = UserDataManager::Instance().DayValue() - before;
    long rssAfter = ResidentKb();
    engine::Application::Close();

    std::printf("start to first drawn frame:        %.1f ms\n", firstFrameMs);
    std::printf("start to main screen drawn:        %.1f ms (tables loaded, loading screen skipped)\n", mainFrameMs);
    std::printf("striking %.0f s at %.0f/s, paced:      %d presses, %lld counted, %zu frames\n", strikeSeconds,
                strikeRate, run.presses, (long long)counted, run.frameMs.size());
    std::printf("  frame work median / p99 / worst: %.2f / %.2f / %.2f ms\n", Percentile(run.frameMs, 0.5),
                Percentile(run.frameMs, 0.99), Percentile(run.frameMs, 1.0));
    auto over = [](const std::vector<double>& ms) { return std::count_if(ms.begin(), ms.end(), [](double m) { return m > 11.1; }); };
    std::printf("  frames over 11.1 ms:             %td\n", over(run.frameMs));
    std::printf("  frame CPU median / p99 / worst:  %.2f / %.2f / %.2f ms, %td over 11.1 ms\n",
                Percentile(run.frameCpuMs, 0.5), Percentile(run.frameCpuMs, 0.99), Percentile(run.frameCpuMs, 1.0),
                over(run.frameCpuMs));
    std::printf("  wait before showing a frame:     %.1f us a strike, p99 / worst %.1f / %.1f us a frame\n",
                std::accumulate(run.showingWaitUs.begin(), run.showingWaitUs.end(), 0.0) / std::max(1, run.presses),
                Percentile(run.showingWaitUs, 0.99), Percentile(run.showingWaitUs, 1.0));
    std::vector<size_t> order(run.frameMs.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [](size_t a, size_t b) { return run.frameMs[a] > run.frameMs[b]; });
    std::printf("  slowest frames (index from the first press):");
    for (size_t i = 0; i < std::min<size_t>(3, order.size()); ++i)
        std::printf(" #%zu %.1f ms", order[i], run.frameMs[order[i]]);
    std::printf("\n");
    std::printf("idle main screen, %.1f s paced:    %.2f%% of one core (%ld frames, %ld drawn)\n", run.idleWall,
                100.0 * run.idleCpu / run.idleWall, run.idleFrames, run.idleDrawn);
    // This run is headless and never rests; a window rests in every frame no system needs.
    std::printf("  idle frames some system needed:   %ld of %ld (a window rests through the others:"
                " bench/figures.sh)\n", run.idleBusy, run.idleFrames);
    std::printf("resident memory on the main screen: %.1f MB, %.1f MB after the strikes\n", rssMain / 1024.0,
                rssAfter / 1024.0);
    return counted == run.presses ? 0 : 1;
}
