/*
 * Decides whether a closing window may go: a flush that works lets it close at once, while a
 * failed one starts a repeating timer that flushes again and ends the application on success or
 * after the last try.
 */
#include "app/startup/UnstoredClose.h"

#include "app/core/TipNotice.h"
#include "app/data/UserDataManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/time/Timers.h"

#include <memory>

void UnstoredClose::Install() { engine::Application::SetCloseGuard(&UnstoredClose::HoldsOpen); }

bool UnstoredClose::HoldsOpen()
{
    if (!UserDataManager::HasInstance() || UserDataManager::Instance().Flush())
        return false;
    engine::Log::Warning("the window stays a moment: the last merit counted is not stored yet; trying again");
    TipNotice::Show(Tip);
    auto triesLeft = std::make_shared<int>(Tries);
    // Shared so that the callback can cancel its own timer, whose handle exists only once Register
    // has returned.
    auto timer = std::make_shared<engine::TimerHandle>();
    *timer = engine::Timers::Register(
        TrySeconds,
        [triesLeft, timer] {
            const bool stored = UserDataManager::HasInstance() && UserDataManager::Instance().Flush();
            // With Tries at 3 the count goes 2, 1, 0, so the third failure quits.
            if (stored || --*triesLeft <= 0) {
                timer->Cancel();
                engine::Application::Quit(0);
            }
        },
        engine::TimerRepeat::Loop, engine::TimeBase::Unscaled);
    return true;
}
