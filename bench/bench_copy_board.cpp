// The copying board while a long stroke is drawn: the whole app in-process and
// headless at the desktop window's size with the real start scene and assets,
// the main screen open and the board opened over it as the reader opens it.
// The pointer is held and swept across the paper, a few pixels a frame, for
// S seconds in the app's own paced frame loop; printed are the frame work
// (update and draw, Application::LastFrameWorkMs) median, 99th percentile and
// worst while drawing, and the resident memory before the board, with it
// open, and after the stroke.
//
//   build/bench/bench_copy_board [--draw-seconds S] [--window]
// (bench/figures.sh runs it for its board figures.) --window runs it in a
// window on $DISPLAY, drawn the way a user's is (--renderer auto).
#include "AppBench.h"
#include "app/config/ConfigData.h"
#include "app/paint/CopyBoard.h"
#include "app/paint/PaintManager.h"
#include "app/startup/AppWiring.h"
#include "app/ui/PanelClasses.h"
#include "app/ui/UIPanelManager.h"
#include "engine/app/Application.h"
#include "engine/app/InputFeed.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/time/FrameSteps.h"
#include "engine/ui/UIRect.h"
#include "support/ShippedDataPaths.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Stroke {
    engine::RectArea paper;      // screen pixels, y up
    int frame = 0;
    int frames = 0;              // frames the pointer is held
    std::vector<double> frameMs;
};
Stroke stroke;

// Where the pointer is in frame `i`: back and forth across the paper, slowly down and up.
engine::Vector2 PointAt(int i)
{
    const engine::RectArea& p = stroke.paper;
    const float inset = 0.1f;
    const float across = 0.5f + 0.5f * std::sin(float(i) * 0.045f);
    const float down = 0.5f + 0.5f * std::sin(float(i) * 0.004f);
    return {p.xMin + p.width * (inset + (1 - 2 * inset) * across), p.yMin + p.height * (inset + (1 - 2 * inset) * down)};
}

void Drive()
{
    if (stroke.frame > stroke.frames)
        return;
    const engine::Vector2 at = PointAt(stroke.frame);
    if (stroke.frame == 0)
        engine::InputFeed::PointerDown(at);
    else if (stroke.frame == stroke.frames)
        engine::InputFeed::PointerUp(at);
    else
        engine::InputFeed::PointerMove(at);
    ++stroke.frame;
}

} // namespace

int main(int argc, char** argv)
{
    double drawSeconds = 10;
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--window"))
            window = true;
        else if (!std::strcmp(argv[i], "--draw-seconds") && i + 1 < argc)
            drawSeconds = std::atof(argv[++i]);
    }
    if (!window)
        setenv("SDL_VIDEODRIVER", "offscreen", 0);

    TempFolder data;
    ShippedDataPaths paths(data.Path());
    std::string error;
    if (!LoadShippedSettings())
        return 1;
    engine::ApplicationOptions options;
    options.headless = !window;
    if (!OpenAppOnStartScene(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    UIPanelManager::Instance().OpenPanel(PanelType::MainPanel);
    for (int i = 0; i < 30; ++i)
        engine::Application::RunFrame();
    const long rssMain = ResidentKb();

    if (!CopyBoard::Open("观自在菩萨，行深般若波罗蜜多时，照见五蕴皆空，度一切苦厄。舍利子，色不异空，空不异色。")) {
        std::fprintf(stderr, "the board did not open\n");
        return 1;
    }
    for (int i = 0; i < 30; ++i)
        engine::Application::RunFrame();
    const long rssBoard = ResidentKb();
    engine::SceneObject* paper = engine::Scene::Find("Game/UIRoot/ThirdLayer/CopyBoard/Paper");
    if (!paper || !paper->Rect()) {
        std::fprintf(stderr, "the board has no paper\n");
        return 1;
    }
    stroke.paper = paper->Rect()->WorldBounds();
    stroke.frames = int(drawSeconds * 90);

    const int stampsBefore = PaintManager::Instance().StampCount();
    engine::Application::SetFrameDriver(&Drive);
    engine::FrameSteps::Add(engine::FrameStage::EndOfFrame, [] {
        // The work of the frame before this one (this one's is set after this step).
        if (stroke.frame >= 2 && stroke.frame <= stroke.frames)
            stroke.frameMs.push_back(engine::Application::LastFrameWorkMs());
        if (stroke.frame > stroke.frames)
            engine::Application::Quit(0);
    });
    engine::Application::Run();
    const int stamps = PaintManager::Instance().StampCount() - stampsBefore;
    const long rssAfter = ResidentKb();
    engine::Application::Close();

    std::printf("drawing one stroke for %.0f s, paced:   %zu frames, %d stamps\n", drawSeconds, stroke.frameMs.size(),
                stamps);
    std::printf("  frame work median / p99 / worst: %.2f / %.2f / %.2f ms\n", Percentile(stroke.frameMs, 0.5),
                Percentile(stroke.frameMs, 0.99), Percentile(stroke.frameMs, 1.0));
    std::printf("resident memory: %.1f MB on the main screen, %.1f MB with the board, %.1f MB after the stroke\n",
                rssMain / 1024.0, rssBoard / 1024.0, rssAfter / 1024.0);
    const long over = std::count_if(stroke.frameMs.begin(), stroke.frameMs.end(), [](double ms) { return ms > 1000.0 / 90; });
    std::printf("  frames over 11.1 ms:             %ld\n", over);
    std::printf("board_p50_ms=%.3f board_p99_ms=%.3f board_over=%ld board_rss_mb=%.1f\n", Percentile(stroke.frameMs, 0.5),
                Percentile(stroke.frameMs, 0.99), over, std::max(rssBoard, rssAfter) / 1024.0);
    return stamps > 0 ? 0 : 1;
}
