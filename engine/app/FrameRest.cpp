/*
 * Works out how soon the next frame is needed and sleeps until then. SystemsNeed merges the
 * systems' needs into the soonest and stops asking once one says now. Rest sleeps in SDL's event
 * wait and tells its caller what ended it.
 */
#include "engine/app/FrameRest.h"

#include "engine/core/Scene.h"
#include "engine/platform/Input.h"
#include "engine/time/FrameSteps.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A signal does not end SDL's wait, so a long rest is taken in slices with a
// look at the systems' needs between them.
constexpr int SliceMs = 100;

} // namespace

FrameNeed FrameRest::SystemsNeed()
{
    if (Input::AnyMouseButtonHeld())
        return FrameNeed::Now();
    FrameNeed need = Tweens::Need();
    if (need.IsNow())
        return need;
    need = need.Sooner(Tasks::Need()).Sooner(Timers::Need());
    if (std::optional<float> destroy = Scene::NextDelayedDestroy())
        need = need.Sooner(FrameNeed::OnClock(*destroy, Time::TimeScale()));
    return need.IsNow() ? need : need.Sooner(FrameSteps::Need());
}

RestEnd FrameRest::Rest(std::optional<double> seconds)
{
    auto start = SteadyClock::now();
    while (true) {
        int sliceMs = SliceMs;
        if (seconds) {
            // Measured from the start in each round, so slices that overrun do not add up.
            double left = *seconds - std::chrono::duration<double>(SteadyClock::now() - start).count();
            if (left <= 0)
                return RestEnd::Due;
            // Rounded up: 0.4 ms left waits 1 ms, where cutting to 0 would spin.
            sliceMs = std::min(SliceMs, int(std::ceil(left * 1000)));
        }
        // With a null pointer SDL leaves the event in the queue, for the next frame to read.
        if (SDL_WaitEventTimeout(nullptr, sliceMs))
            return RestEnd::Event;
        if (FrameSteps::Need().IsNow())
            return RestEnd::Needed;
    }
}

} // namespace engine
