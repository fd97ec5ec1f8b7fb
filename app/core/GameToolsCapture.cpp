// The screenshot helper of the toolkit.
#include "app/core/GameTools.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/ImageFile.h"
#include "engine/time/Clock.h"

#include <cstdio>

namespace {

// The name is the local time down to the second, such as 2026_03_05_14_07_09.png. Every part is
// zero-padded, so sorting by name sorts by time.
std::string CaptureFileName()
{
    engine::LocalDateTime now = engine::Clock::LocalNow();
    char name[32];
    std::snprintf(name, sizeof name, "%04d_%02d_%02d_%02d_%02d_%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return engine::Paths::ApplicationDataPath() + "/" + name + ".png";
}

} // namespace

engine::Task GameTools::CaptureScreen(engine::RectArea rect)
{
    // Nothing below runs until the frame has ended. rect is a by-value parameter, so the coroutine
    // keeps its own copy across the wait.
    co_await engine::WaitForEndOfFrame{};
    auto screen = engine::Application::Capture();
    if (!screen) {
        engine::Log::Error("cannot capture the screen");
        co_return;
    }
    // The casts cut fractions off, so a width of 0.9 becomes 0 and is refused as empty. h also
    // enters the flip below: on a screen 1080 high, yMin 100 and h 200 give top row 1080 - 100 -
    // 200 = 780.
    int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
    if (w <= 0 || h <= 0) {
        engine::Log::Error("cannot capture an empty screen area");
        co_return;
    }
    // Screen rectangles count from the bottom-left; pixels from the top-left.
    auto picture = screen->CopyRegion(static_cast<int>(rect.xMin), screen->Height() - static_cast<int>(rect.yMin) - h, w, h,
                                      "capture");
    std::string path = CaptureFileName();
    if (!engine::ImageFile::SavePng(*picture, path))
        engine::Log::Error("cannot write " + path);
}
