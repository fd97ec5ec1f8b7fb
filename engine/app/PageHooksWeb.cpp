#include "engine/app/PageHooks.h"

#include "engine/app/Application.h"
#include "engine/app/ScriptTarget.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"

#include <emscripten.h>

#include <set>
#include <string>

namespace engine {
namespace {

std::set<std::string>& Watched()
{
    static std::set<std::string> names;
    return names;
}

long& FramesSeen()
{
    static long frames = 0;
    return frames;
}

std::string TextOf(const std::string& name)
{
    SceneObject* object = ScriptTarget::Find(name);
    if (!object)
        return {};
    Text* text = object->GetComponentInChildren<Text>();
    return text ? text->GetText() : std::string();
}

} // namespace

void PageHooks::AfterFrame()
{
    // The frame's work (update and draw) in milliseconds, the last 4096 frames.
    // clang-format off
    EM_ASM({
        var work = Module.frameWorkMs = Module.frameWorkMs || [];
        work.push($0);
        if (work.length > 4096) work.shift();
    }, Application::LastFrameWorkMs());
    // clang-format on
    if (Application::FramesDrawn() == FramesSeen())
        return;
    FramesSeen() = Application::FramesDrawn();
    for (const std::string& name : Watched()) {
        std::string text = TextOf(name);
        // clang-format off
        EM_ASM({ (Module.shownTexts = Module.shownTexts || {})[UTF8ToString($0)] = UTF8ToString($1); },
               name.c_str(), text.c_str());
        // clang-format on
    }
    EM_ASM({
        Module.framesShown = $0;
        Module.firstFrameAt = Module.firstFrameAt || performance.now();
    }, int(FramesSeen()));
}

} // namespace engine

extern "C" {

// From now on the text NAME shows is kept in Module.shownTexts after every presented frame.
EMSCRIPTEN_KEEPALIVE void woodenfish_watch_text(const char* name) { engine::Watched().insert(name); }

// The centre of the active object NAME in CSS pixels of the page (x, y from
// the top left) as Module.lastCentre; 0 when there is none.
EMSCRIPTEN_KEEPALIVE int woodenfish_centre_of(const char* name)
{
    engine::SceneObject* object = engine::ScriptTarget::Find(name);
    if (!object || engine::Screen::Width() <= 0 || engine::Screen::Height() <= 0)
        return 0;
    engine::Vector2 centre = engine::ScriptTarget::CentreOf(*object);
    double x = centre.x / engine::Screen::Width();
    double y = 1.0 - centre.y / engine::Screen::Height();
    // clang-format off
    EM_ASM({
        var box = Module.canvas.getBoundingClientRect();
        Module.lastCentre = Array.of(box.left + $0 * box.width).concat(box.top + $1 * box.height);
    }, x, y);
    // clang-format on
    return 1;
}

} // extern "C"
