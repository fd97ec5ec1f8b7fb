// Each engine subsystem puts itself back once touched: the resets its state
// added run (StateResets::ResetAll), with no list that names the subsystems.
#include "support/CaseNames.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

namespace {

// Checks one subsystem per row by changing its state, calling ResetAll and asking whether the
// change is gone. Each row pairs a touch that disturbs the state with a fresh predicate that
// recognises the untouched one. The predicate has to hold before the touch, fail after it and hold
// again after the reset, so a new row needs a touch its own predicate can see.
struct SubsystemCase {
    const char* name;
    std::function<void()> touch;
    std::function<bool()> fresh;
    friend void PrintTo(const SubsystemCase& c, std::ostream* os) { *os << c.name; }
};

bool ClockIsTheSystems()
{
    // The two clocks are read one after the other, so they differ slightly even when nothing is
    // fixed, and a minute of slack allows for that. The CalendarClock row fixes the time one day
    // after the epoch, far outside it.
    const auto apart = engine::Clock::Now() - std::chrono::system_clock::now();
    return std::chrono::abs(apart) < std::chrono::minutes(1);
}

const SubsystemCase subsystemCases[] = {
    {"FrameLoop",
     [] {
         engine::ApplicationOptions options;
         options.headless = true;
         std::string error;
         // A failed ASSERT leaves just this lambda, so the test body wraps the touch in
         // ASSERT_NO_FATAL_FAILURE to stop as well.
         ASSERT_TRUE(engine::Application::Open(options, error)) << error;
     },
     [] { return !engine::Application::IsOpen(); }},
    {"Scene", [] { engine::Scene::Create("Probe"); }, [] { return engine::Scene::Roots().empty(); }},
    {"FrameClocks", [] { engine::Time::Advance(0.5f); },
     [] { return engine::Time::GameTime() == 0 && engine::Time::FrameCount() == 0; }},
    {"TimeScale", [] { engine::Time::SetTimeScale(0.5f); }, [] { return engine::Time::TimeScale() == 1; }},
    {"Tweens", [] { engine::Tweens::Value(0, 1, 1, [](float) {}); }, [] { return engine::Tweens::ActiveCount() == 0; }},
    {"Timers", [] { engine::Timers::Register(1, [] {}); }, [] { return engine::Timers::ActiveCount() == 0; }},
    {"AHeldButton", [] { engine::Input::PressMouseButton(0); }, [] { return !engine::Input::GetMouseButton(0); }},
    {"CalendarClock", [] { engine::Clock::SetFixed(engine::Clock::TimePoint(std::chrono::hours(24))); },
     ClockIsTheSystems},
    {"TimeZone", [] { engine::TimeZone::Use("Asia/Shanghai"); }, [] { return engine::TimeZone::Current().empty(); }},
    {"LogSwitch", [] { engine::Log::SetEnabled(false); }, [] { return engine::Log::Enabled(); }},
    {"Settings",
     [] {
         std::string error;
         ASSERT_TRUE(engine::Settings::LoadText("probe = 1", error)) << error;
     },
     [] { return !engine::Settings::GetInt("probe"); }},
};

class EngineStateResetCases : public ::testing::TestWithParam<SubsystemCase> {
protected:
    void SetUp() override { engine::StateResets::ResetAll(); }
    // Needed besides the reset in the test body, which a failed ASSERT skips; the touched state
    // would otherwise reach the next test in the process.
    void TearDown() override { engine::StateResets::ResetAll(); }
};

TEST_P(EngineStateResetCases, PutsItselfBackOnceTouched)
{
    const SubsystemCase& c = GetParam();
    ASSERT_TRUE(c.fresh()) << "fresh before the case";
    ASSERT_NO_FATAL_FAILURE(c.touch());
    // Without this step a touch that does nothing would let the final check pass with no reset at
    // work.
    ASSERT_FALSE(c.fresh()) << "the touch changed nothing";
    engine::StateResets::ResetAll();
    EXPECT_TRUE(c.fresh());
}

INSTANTIATE_TEST_SUITE_P(Subsystems, EngineStateResetCases, ::testing::ValuesIn(subsystemCases), CaseName{});

} // namespace
