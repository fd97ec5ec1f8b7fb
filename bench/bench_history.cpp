// The merit history screen opened over ten years of days (3650 rows), in-process
// and headless at the desktop window's size (405 × 877) with the real start
// scene, assets and tables in a fresh folder, against the frame budget of the
// app's 90 Hz and against the main screen's own frames in the same run:
//   - reading the ten years from the table (once a run, on the first opening);
//   - the first opening (the view built, the year painted) and later openings,
//     each to its first drawn frame;
//   - frame work with the screen open, median / p99 / worst, and the main
//     screen's frames before it opened as the peer;
//   - paging a year back (the calendar painted again).
//
//   build/bench/bench_history [--openings N]
#include "AppBench.h"
#include "TenYears.h"
#include "app/config/ConfigData.h"
#include "app/data/HistoryTable.h"
#include "app/data/UserDataManager.h"
#include "app/screens/history/HistoryPanel.h"
#include "app/startup/AppWiring.h"
#include "app/ui/PanelClasses.h"
#include "app/ui/UIPanelManager.h"
#include "engine/app/Application.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "support/ShippedDataPaths.h"
#include "support/TempFolder.h"

#include <BuildInfo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FrameBudgetMs = 1000.0 / 90.0;

double MsOf(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Frame work of `frames` drawn frames.
std::vector<double> FrameWork(int frames)
{
    std::vector<double> work;
    for (int i = 0; i < frames; ++i) {
        engine::Application::RunFrame();
        work.push_back(engine::Application::LastFrameWorkMs());
    }
    return work;
}

// Runs frames until one more is drawn.
void UntilDrawn()
{
    const long drawn = engine::Application::FramesDrawn();
    while (engine::Application::FramesDrawn() == drawn)
        engine::Application::RunFrame();
}

void PrintFrames(const char* what, const std::vector<double>& work)
{
    std::printf("%-36s %.2f / %.2f / %.2f ms (%.0f%% of the budget at p99)\n", what, Percentile(work, 0.5),
                Percentile(work, 0.99), Percentile(work, 1.0), 100 * Percentile(work, 0.99) / FrameBudgetMs);
}

} // namespace

int main(int argc, char** argv)
{
    int openings = 20;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--openings"))
            openings = std::max(2, std::atoi(argv[i + 1]));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);

    TempFolder data;
    ShippedDataPaths paths(data.Path());
    std::string error;
    if (!LoadShippedSettings())
        return 1;
    const std::vector<MeritDay> days = StoreTenYears();
    if (days.empty()) {
        std::fprintf(stderr, "the ten years could not be stored\n");
        return 1;
    }
    const int today = MeritDay::DayOf(engine::Clock::LocalNow());
    const double openDbMs = MsOf([] { (void)engine::KeyValueStore::GetString("woodenfish.tavvel"); });
    const double readMs = MsOf([] { (void)HistoryTable::ReadAll(); });
    std::map<int, MeritDay> byDay;
    for (const MeritDay& day : days)
        byDay[day.day] = day;
    std::vector<double> paintMs;
    for (int i = 0; i < 10; ++i)
        paintMs.push_back(MsOf([&] { (void)YearCalendar(2026).Paint(byDay, today, today, 334, 207); }));

    engine::ApplicationOptions options;
    options.headless = true;
    options.windowWidth = 405;
    options.windowHeight = 877;
    if (!OpenAppOnStartScene(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    UIPanelManager& panels = UIPanelManager::Instance();
    panels.OpenPanel(PanelType::MainPanel);
    UntilDrawn();
    const std::vector<double> mainFrames = FrameWork(120);

    // The peer: a static full-screen page opened and closed the same way.
    std::vector<double> feedMs;
    for (int opening = 0; opening < openings; ++opening) {
        feedMs.push_back(MsOf([&] {
            panels.OpenPanel(PanelType::FeedPanel);
            UntilDrawn();
        }));
        panels.ClosePanel(PanelType::FeedPanel);
        UntilDrawn();
    }

    std::vector<double> openMs, refreshMs;
    std::vector<double> openFrames;
    for (int opening = 0; opening < openings; ++opening) {
        double refresh = 0;
        openMs.push_back(MsOf([&] {
            refresh = MsOf([&] { panels.OpenPanel(PanelType::HistoryPanel); });
            UntilDrawn();
        }));
        refreshMs.push_back(refresh);
        openFrames.push_back(engine::Application::LastFrameWorkMs());
        panels.ClosePanel(PanelType::HistoryPanel);
        UntilDrawn();
    }
    panels.OpenPanel(PanelType::HistoryPanel);
    UntilDrawn();
    const std::size_t shown = UserDataManager::Instance().HistoryDays().size();
    const std::vector<double> openScreenFrames = FrameWork(300);
    auto* logic = panels.GetLogic(PanelType::HistoryPanel);
    auto* history = logic ? dynamic_cast<HistoryPanel*>(logic->UIPanel()) : nullptr;
    std::vector<double> pageMs;
    for (int page = 0; history && page < 9; ++page) {
        const int year = history->ShownYear();
        pageMs.push_back(MsOf([&] {
            history->OnHandlePrevYearBtn();
            if (history->ShownYear() != year)
                UntilDrawn();
        }));
    }
    engine::Application::Close();

    std::printf("days in the history:                %zu (%d stored)\n", shown, TenYears);
    std::printf("frame budget at 90 Hz:              %.1f ms\n", FrameBudgetMs);
    std::printf("the store opened (its first read):  %.2f ms\n", openDbMs);
    std::printf("ten years read from the table:      %.2f ms\n", readMs);
    std::printf("a year painted (334 x 207 px):      %.2f ms median\n", Percentile(paintMs, 0.5));
    std::printf("first opening to its drawn frame:   %.2f ms (%.2f ms of it the frame's work), %.2f budgets\n", openMs[0],
                openFrames[0], openMs[0] / FrameBudgetMs);
    const std::vector<double> later(openMs.begin() + 1, openMs.end());
    std::printf("later openings, median / worst:     %.2f / %.2f ms, %.2f budgets at worst\n", Percentile(later, 0.5),
                Percentile(later, 1.0), Percentile(later, 1.0) / FrameBudgetMs);
    const std::vector<double> laterRefresh(refreshMs.begin() + 1, refreshMs.end());
    std::printf("  of which the screen's own refresh: %.2f ms median (the rest: drawing the frame)\n", Percentile(laterRefresh, 0.5));
    const std::vector<double> laterFeed(feedMs.begin() + 1, feedMs.end());
    std::printf("the feedback page's later openings: %.2f ms median (the peer: a static full page)\n", Percentile(laterFeed, 0.5));
    std::printf("history openings against the peer:  %.2f x at the median\n",
                Percentile(later, 0.5) / std::max(0.001, Percentile(laterFeed, 0.5)));
    PrintFrames("main screen frames (the peer):", mainFrames);
    PrintFrames("history open, frames:", openScreenFrames);
    std::printf("history frames against the main's:  %.2f x at the median\n",
                Percentile(openScreenFrames, 0.5) / std::max(0.001, Percentile(mainFrames, 0.5)));
    std::printf("a year paged back, median / worst:  %.2f / %.2f ms\n", Percentile(pageMs, 0.5), Percentile(pageMs, 1.0));
    return shown == size_t(TenYears) ? 0 : 1;
}
