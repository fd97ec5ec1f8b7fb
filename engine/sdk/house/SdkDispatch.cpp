#include "engine/sdk/house/SdkDispatch.h"

#include "engine/time/Task.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Float clocks summed from many frames land a hair short of round values.
constexpr float DueSlack = 1e-3f;

Task Deliver(float due, std::function<void()> deliver)
{
    do {
        co_await NextFrame{};
    } while (Time::UnscaledTime() + DueSlack < due);
    deliver();
}

} // namespace

void SdkDispatch::Later(float unscaledSeconds, std::function<void()> deliver)
{
    if (!deliver)
        return;
    float due = Time::UnscaledTime() + (unscaledSeconds > 0 ? unscaledSeconds : 0);
    Tasks::Start(Deliver(due, std::move(deliver)));
}

} // namespace engine
