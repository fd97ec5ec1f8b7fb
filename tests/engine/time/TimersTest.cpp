/*
 * Runs timers over simulated frames and counts their callbacks in locals captured by reference.
 * The fixture makes a frame step the engine first and the timers after it, so timers see the time
 * that frame has just reached. Frames(n) without a step moves 1/90 s per frame, and several tests
 * stop one frame short of the due moment, check, then take the last frame. The handle tells the
 * endings apart: IsDone holds after each of them, IsCancelled just after a Cancel that came in
 * time.
 */
#include "support/SceneFixture.h"

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

constexpr float TimerStep = 1.0f / 90;

// The engine's frame, and the timers stepped once after it as their owner
// (the app's timer service) steps them.
class TimersTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        SetFrameWork([](float seconds) {
            Application::StepFrame(seconds);
            Timers::Update();
        });
    }
};

TEST_F(TimersTest, LoopingTimerFiresOncePerSecondOverALongRun)
{
    int fires = 0;
    TimerHandle timer = Timers::Register(1.0f, [&] { ++fires; }, TimerRepeat::Loop);
    Frames(89);
    EXPECT_EQ(fires, 0);
    Frames(1);
    EXPECT_EQ(fires, 1);
    // 90 frames have run, so these 16109 bring the total to 16199, one short of 180 s. A loop that
    // lost a little time at each fire would miss the 180th on the next frame.
    Frames(180 * 90 - 91);
    EXPECT_EQ(fires, 179);
    Frames(1);
    EXPECT_EQ(fires, 180);
    EXPECT_FALSE(timer.IsDone());
}

TEST_F(TimersTest, LoopKeepsTheRemainderWhateverTheStep)
{
    // Steps that do not divide the duration: the 180th fire still falls on 180 s.
    for (float step : {1.0f / 60, 0.3f, 0.7f}) {
        // Drops the loop timer of the previous pass, whose callback refers to a counter that no
        // longer exists.
        Timers::Reset();
        int fires = 0;
        Timers::Register(1.0f, [&] { ++fires; }, TimerRepeat::Loop);
        // The first step count that reaches 180 s: 0.7 gives 257.14, so 258 steps. The 1e-3 keeps
        // a quotient a hair above a whole number from adding a step.
        int steps = static_cast<int>(std::ceil(180.0 / step - 1e-3));
        Frames(steps - 1, step);
        EXPECT_EQ(fires, 179) << "step " << step;
        Frames(1, step);
        EXPECT_EQ(fires, 180) << "step " << step;
    }
}

TEST_F(TimersTest, LoopThatCancelsItselfAfterItsLastStrike)
{
    // The automatic-strike pattern: 180 strikes, then the timer cancels itself.
    int remaining = 180, strikes = 0;
    // Declared before the registration so that the callback can capture the handle and cancel
    // through it.
    TimerHandle timer;
    timer = Timers::Register(1.0f, [&] {
        ++strikes;
        if (--remaining <= 0)
            timer.Cancel();
    }, TimerRepeat::Loop);
    Frames(200 * 90);
    EXPECT_EQ(strikes, 180);
    EXPECT_TRUE(timer.IsCancelled());
    EXPECT_TRUE(timer.IsDone());
    EXPECT_EQ(Timers::ActiveCount(), 0);
}

TEST_F(TimersTest, CancelInsideItsOwnCallbackStopsALongStep)
{
    int fires = 0;
    TimerHandle timer;
    timer = Timers::Register(1.0f, [&] {
        if (++fires == 2)
            timer.Cancel();
    }, TimerRepeat::Loop);
    Frames(1, 5.0f); // one step worth five runs
    EXPECT_EQ(fires, 2);
    EXPECT_TRUE(timer.IsCancelled());
}

TEST_F(TimersTest, OneShotFiresOnceAndItsHandleStillAnswers)
{
    int fires = 0;
    float lastElapsed = 0;
    TimerHandle timer = Timers::Register(0.5f, [&] { ++fires; }, TimerRepeat::Once, TimeBase::Scaled,
                                         [&](float elapsed) { lastElapsed = elapsed; });
    Frames(44);
    EXPECT_EQ(fires, 0);
    EXPECT_NEAR(lastElapsed, 44 * TimerStep, 1e-5f);
    EXPECT_NEAR(timer.Remaining(), 0.5f - 44 * TimerStep, 1e-5f);
    Frames(100);
    EXPECT_EQ(fires, 1);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FALSE(timer.IsCancelled());
    timer.Cancel(); // after the end: nothing changes
    EXPECT_FALSE(timer.IsCancelled());
}

TEST_F(TimersTest, TimerRegisteredInACallbackWaitsForTheNextUpdate)
{
    int inner = 0;
    Timers::Register(0.5f, [&] { Timers::Register(0, [&] { ++inner; }); });
    Frames(45);
    // The outer timer fires in the 45th frame, at 0.5 s. The inner one has no duration at all, yet
    // is not run in the update that created it.
    EXPECT_EQ(inner, 0);
    Frames(1);
    EXPECT_EQ(inner, 1);
}

TEST_F(TimersTest, RealTimeRunsWhileGameTimeIsStopped)
{
    int game = 0, real = 0;
    Timers::Register(1, [&] { ++game; });
    Timers::Register(1, [&] { ++real; }, TimerRepeat::Once, TimeBase::Unscaled);
    Time::SetTimeScale(0);
    Frames(180);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::SetTimeScale(1);
    Frames(90);
    EXPECT_EQ(game, 1);
}

TEST_F(TimersTest, OwnedTimerDiesWithItsOwner)
{
    SceneObject* owner = Scene::Create("Owner");
    int calls = 0;
    TimerHandle timer = Timers::Register(1, [&] { ++calls; }, TimerRepeat::Loop, TimeBase::Scaled,
                                         [&](float) { ++calls; }, owner);
    Frames(10);
    // The timer is far from its 1 s, so these ten calls all come from the per-update callback.
    EXPECT_EQ(calls, 10);
    Scene::Destroy(owner);
    Frames(200);
    EXPECT_EQ(calls, 10);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FALSE(timer.IsCancelled());
}

} // namespace
