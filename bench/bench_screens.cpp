// Whole-app figures of the screens, in-process with the real start scene,
// assets and tables in a fresh folder holding ten years of history, headless
// at the desktop window's size or, with --window, in a window on $DISPLAY
// drawn the way a user's is (--renderer auto). The main screen is open; then
// one of:
//   --first-open (the default): each screen's first opening, from the call
//     that opens it to its first drawn frame, then a second opening the same
//     way: feedback, history, the three lists, prayer, scripture, settings
//     and the copy board;
//   --fling: the scene list dragged and flung up and down, N times, in the
//     app's own paced frame loop;
//   --paging: the history paged a year back every 0.4 s, nine times, and
//     forward again, N times, in the paced loop.
// The frame figures are the frame work (update and draw,
// Application::LastFrameWorkMs) of every drawn frame: median, 99th
// percentile, worst and the count over 11.1 ms (a 90 Hz frame).
//
//   build/bench/bench_screens [--first-open | --fling | --paging] [--times N] [--window]
// (bench/figures.sh runs each.)
#include "AppBench.h"
#include "TenYears.h"
#include "app/paint/CopyBoard.h"
#include "app/screens/history/HistoryPanel.h"
#include "app/ui/UIPanelManager.h"
#include "engine/app/Application.h"
#include "engine/app/InputFeed.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "engine/time/FrameSteps.h"
#include "engine/ui/UIRect.h"
#include "support/ShippedDataPaths.h"
#include "support/TempFolder.h"

#include <BuildInfo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FrameBudgetMs = 1000.0 / 90.0;

// Runs frames until one more is drawn.
void UntilDrawn()
{
    const long drawn = engine::Application::FramesDrawn();
    while (engine::Application::FramesDrawn() == drawn)
        engine::Application::RunFrame();
}

double MsToFirstFrame(const std::function<void()>& open)
{
    const auto start = Clock::now();
    open();
    UntilDrawn();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Settle()
{
    for (int i = 0; i < 40; ++i)
        engine::Application::RunFrame();
}

struct Screen {
    const char* name;
    std::function<void()> open, close;
};

std::vector<Screen> Screens()
{
    auto panel = [](const char* name, PanelType type) {
        return Screen{name, [type] { UIPanelManager::Instance().OpenPanel(type); },
                      [type] { UIPanelManager::Instance().ClosePanel(type); }};
    };
    return {
        panel("feedback", PanelType::FeedPanel),
        panel("history", PanelType::HistoryPanel),
        panel("scenes", PanelType::ScenePanel),
        panel("music", PanelType::MusicPanel),
        panel("scriptures", PanelType::TextPanel),
        panel("prayer", PanelType::PrayPanel),
        panel("scripture", PanelType::ConfucianPanel),
        panel("settings", PanelType::SettingPanel),
        Screen{"board", [] { CopyBoard::Open("观自在菩萨，行深般若波罗蜜多时，照见五蕴皆空，度一切苦厄。"); },
               [] { CopyBoard::Close(); }},
    };
}

int FirstOpenings()
{
    int over = 0;
    for (const Screen& screen : Screens()) {
        const double first = MsToFirstFrame(screen.open);
        Settle();
        screen.close();
        Settle();
        const double again = MsToFirstFrame(screen.open);
        Settle();
        screen.close();
        Settle();
        over += first > FrameBudgetMs;
        std::printf("first opening of %-11s %7.2f ms, again %6.2f ms   first_open screen=%s ms=%.3f again_ms=%.3f\n",
                    screen.name, first, again, screen.name, first, again);
    }
    std::printf("first openings over %.1f ms: %d\n", FrameBudgetMs, over);
    return 0;
}

// A frame loop run: `drive` is called in every frame's event step with the
// frame's number until it returns false; the drawn frames' work is kept.
std::vector<double> DrivenFrames(std::function<bool(long)> drive)
{
    static std::function<bool(long)> step;
    static long frame;
    static bool running;
    static std::vector<double> work;
    static long drawnBefore;
    static bool lastDrew;
    step = std::move(drive);
    frame = 0;
    running = true;
    work.clear();
    drawnBefore = engine::Application::FramesDrawn();
    lastDrew = false;
    engine::Application::SetFrameDriver([] {
        if (running && !step(frame++))
            running = false;
    });
    engine::FrameSteps::Add(engine::FrameStage::EndOfFrame, [] {
        if (!running) {
            engine::Application::Quit(0);
            return;
        }
        // This frame's work is set after this step: the last one's is kept if it drew.
        if (frame > 1 && lastDrew)
            work.push_back(engine::Application::LastFrameWorkMs());
        lastDrew = engine::Application::FramesDrawn() != drawnBefore;
        drawnBefore = engine::Application::FramesDrawn();
    });
    engine::Application::Run();
    return work;
}

void PrintFrames(const char* figure, const std::vector<double>& work)
{
    const long over = std::count_if(work.begin(), work.end(), [](double ms) { return ms > FrameBudgetMs; });
    std::printf("%s: %zu drawn frames, frame work median / p99 / worst: %.2f / %.2f / %.2f ms, %ld over %.1f ms\n",
                figure, work.size(), Percentile(work, 0.5), Percentile(work, 0.99), Percentile(work, 1.0), over,
                FrameBudgetMs);
    std::printf("%s_p50_ms=%.3f %s_p99_ms=%.3f %s_worst_ms=%.3f %s_over=%ld\n", figure, Percentile(work, 0.5), figure,
                Percentile(work, 0.99), figure, Percentile(work, 1.0), figure, over);
}

int Fling(int times)
{
    UIPanelManager::Instance().OpenPanel(PanelType::ScenePanel);
    Settle();
    engine::SceneObject* list = engine::Scene::FindByName("List", true);
    if (!list || !list->Rect()) {
        std::fprintf(stderr, "the scene list did not open\n");
        return 1;
    }
    const engine::RectArea bounds = list->Rect()->WorldBounds();
    const engine::Vector2 middle{bounds.xMin + bounds.width / 2, bounds.yMin + bounds.height / 2};
    constexpr long CycleFrames = 150, DragFrames = 8;
    constexpr float StepPixels = 28;
    const std::vector<double> work = DrivenFrames([&](long frame) {
        const long cycle = frame / CycleFrames, at = frame % CycleFrames;
        if (cycle >= times)
            return false;
        // Up the first time (the list moves on), down the next, and so on.
        const float direction = cycle % 2 ? -1.0f : 1.0f;
        const engine::Vector2 here{middle.x, middle.y - direction * StepPixels * float(DragFrames) / 2 +
                                                 direction * StepPixels * float(std::min(at, DragFrames))};
        if (at == 0)
            engine::InputFeed::PointerDown(here);
        else if (at < DragFrames)
            engine::InputFeed::PointerMove(here);
        else if (at == DragFrames)
            engine::InputFeed::PointerUp(here);
        return true;
    });
    PrintFrames("fling", work);
    return work.empty() ? 1 : 0;
}

int Paging(int times)
{
    UIPanelManager& panels = UIPanelManager::Instance();
    panels.OpenPanel(PanelType::HistoryPanel);
    Settle();
    auto* logic = panels.GetLogic(PanelType::HistoryPanel);
    auto* history = logic ? dynamic_cast<HistoryPanel*>(logic->UIPanel()) : nullptr;
    if (!history) {
        std::fprintf(stderr, "the history did not open\n");
        return 1;
    }
    constexpr long PageFrames = 36, Pages = 9;
    const std::vector<double> work = DrivenFrames([&](long frame) {
        if (frame / PageFrames >= 2 * Pages * times)
            return false;
        if (frame % PageFrames == 0) {
            const bool back = (frame / PageFrames) % (2 * Pages) < Pages;
            back ? history->OnHandlePrevYearBtn() : history->OnHandleNextYearBtn();
        }
        return true;
    });
    PrintFrames("paging", work);
    return work.empty() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    enum class Figure { FirstOpen, Fling, Paging } figure = Figure::FirstOpen;
    bool window = false;
    int times = 6;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--window"))
            window = true;
        else if (!std::strcmp(argv[i], "--fling"))
            figure = Figure::Fling;
        else if (!std::strcmp(argv[i], "--paging"))
            figure = Figure::Paging;
        else if (!std::strcmp(argv[i], "--first-open"))
            figure = Figure::FirstOpen;
        else if (!std::strcmp(argv[i], "--times") && i + 1 < argc)
            times = std::max(1, std::atoi(argv[++i]));
    }
    if (!window)
        setenv("SDL_VIDEODRIVER", "offscreen", 0);

    TempFolder data;
    ShippedDataPaths paths(data.Path());
    std::string error;
    if (!LoadShippedSettings())
        return 1;
    if (StoreTenYears().empty()) {
        std::fprintf(stderr, "the ten years could not be stored\n");
        return 1;
    }
    engine::ApplicationOptions options;
    options.headless = !window;
    if (!OpenAppOnStartScene(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    UIPanelManager::Instance().OpenPanel(PanelType::MainPanel);
    UntilDrawn();
    Settle();
    int result = figure == Figure::Fling ? Fling(times) : figure == Figure::Paging ? Paging(times) : FirstOpenings();
    engine::Application::Close();
    return result;
}
