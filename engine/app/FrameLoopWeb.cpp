#include "engine/app/FrameLoop.h"

#include "engine/app/PageHooks.h"

#include <emscripten.h>

#include <utility>

namespace engine {
namespace {

std::function<bool()>& Turn()
{
    static std::function<bool()> turn;
    return turn;
}

void OneFrame()
{
    if (!Turn()())
        emscripten_cancel_main_loop();
    PageHooks::AfterFrame();
}

} // namespace

void FrameLoop::Run(std::function<bool()> turn)
{
    Turn() = std::move(turn);
    // 0: at the browser's animation frames. Does not return: the stack unwinds
    // into the page, which calls OneFrame from then on.
    emscripten_set_main_loop(&OneFrame, 0, 1);
}

bool FrameLoop::PacedByHost() { return true; }

} // namespace engine
