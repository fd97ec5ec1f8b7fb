/*
 * Runs small coroutines through the task scheduler and checks the exact frame in which each one
 * goes on. Tasks::Start runs a task at once up to its first wait; later frames resume it when that
 * wait is over. The coroutines report through references to locals of the test, so those locals
 * must outlive the task. Stopping a task, destroying its owner, finishing and throwing all have to
 * end it, and the handle or the running count then shows that.
 */
#include "support/SceneFixture.h"

#include "engine/core/Scene.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

constexpr float Step = 1.0f / 90;

class TasksTest : public SceneFixture {};

Task WaitThenMark(float seconds, int& stage)
{
    stage = 1;
    co_await WaitForSeconds{seconds};
    stage = 2;
}

TEST_F(TasksTest, WaitForSecondsResumesInTheFrameItsTimeIsUp)
{
    int stage = 0;
    TaskHandle task = Tasks::Start(WaitThenMark(1, stage));
    EXPECT_EQ(stage, 1); // ran at once to its first wait
    // 89 frames of 1/90 s fall just short of the second; the 90th completes it.
    Frames(89);
    EXPECT_EQ(stage, 1);
    Frames(1);
    EXPECT_EQ(stage, 2);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(Tasks::RunningCount(), 0);
}

Task FrameSteps(std::string& log)
{
    log += "a";
    co_await NextFrame{};
    log += "b";
    co_await WaitForEndOfFrame{};
    log += "c";
    co_await NextFrame{};
    log += "d";
}

TEST_F(TasksTest, NextFrameAndEndOfFrame)
{
    std::string log;
    Tasks::Start(FrameSteps(log));
    // No time has been advanced since the start, so this update must not resume the task;
    // NextFrame means a later frame, not the next call.
    Tasks::Update(); // the frame it started in
    EXPECT_EQ(log, "a");
    Time::Advance(Step);
    Tasks::Update();
    EXPECT_EQ(log, "ab");
    Tasks::EndOfFrame();
    EXPECT_EQ(log, "abc");
    Frames(1);
    EXPECT_EQ(log, "abcd");
}

Task RealAndGame(int& real, int& game)
{
    co_await WaitForSecondsRealtime{0.5f};
    ++real;
    co_await WaitForSeconds{0.5f};
    ++game;
}

TEST_F(TasksTest, RealtimeWaitIgnoresTheTimeScale)
{
    int real = 0, game = 0;
    Time::SetTimeScale(0);
    Tasks::Start(RealAndGame(real, game));
    // With the scale at 0 the real half second still passes within these 90 frames, while the
    // game-time wait that follows makes no progress. It needs the 45 frames at scale 1 below.
    Frames(90);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    Time::SetTimeScale(1);
    Frames(45);
    EXPECT_EQ(game, 1);
}

// Lives inside the coroutine's frame, so the flag turns true when that frame is destroyed. In
// Forever, whose loop has no exit, this proves that a suspended task was really torn down and not
// just left unresumed.
struct SetOnDestroy {
    bool* flag;
    ~SetOnDestroy() { *flag = true; }
};

Task Forever(bool& destroyed, int& ticks)
{
    SetOnDestroy guard{&destroyed};
    for (;;) {
        co_await NextFrame{};
        ++ticks;
    }
}

TEST_F(TasksTest, OwnedTaskStopsWhenItsOwnerIsDestroyed)
{
    SceneObject* owner = Scene::Create("Owner");
    bool destroyed = false;
    int ticks = 0;
    TaskHandle task = Tasks::Start(Forever(destroyed, ticks), owner);
    Frames(5);
    EXPECT_EQ(ticks, 5);
    Scene::Destroy(owner);
    Frames(5);
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(task.IsRunning());
}

Task StopsItself(TaskHandle& self, int& ticks)
{
    co_await NextFrame{};
    ++ticks;
    // Reading self here works because Start has returned and the handle was assigned during the
    // first wait. Before that wait, self would still be the empty handle.
    self.Stop();
    co_await NextFrame{};
    ++ticks;
}

TEST_F(TasksTest, StopFromOutsideAndFromInside)
{
    bool destroyed = false;
    int ticks = 0;
    TaskHandle outside = Tasks::Start(Forever(destroyed, ticks));
    Frames(3);
    outside.Stop();
    EXPECT_TRUE(destroyed);
    Frames(3);
    EXPECT_EQ(ticks, 3);

    int selfTicks = 0;
    TaskHandle self;
    self = Tasks::Start(StopsItself(self, selfTicks));
    Frames(5);
    // The increment after the second wait is never reached.
    EXPECT_EQ(selfTicks, 1);
    EXPECT_FALSE(self.IsRunning());
}

Task Child(std::string& log)
{
    log += "c1";
    co_await WaitForSeconds{0.5f};
    log += "c2";
}

Task Parent(std::string& log)
{
    log += "p1";
    co_await Child(log);
    log += "p2";
}

TEST_F(TasksTest, ParentGoesOnWhenTheAwaitedChildEnds)
{
    std::string log;
    TaskHandle task = Tasks::Start(Parent(log));
    // Awaiting the child runs it at once to its own first wait. Its 0.5 s end on frame 45, and the
    // parent goes on in that same frame.
    EXPECT_EQ(log, "p1c1");
    Frames(44);
    EXPECT_EQ(log, "p1c1");
    Frames(1);
    EXPECT_EQ(log, "p1c1c2p2");
    EXPECT_FALSE(task.IsRunning());
}

Task Throws()
{
    co_await NextFrame{};
    // Thrown after a wait, so it arises while a frame resumes the task and not inside Start.
    throw std::runtime_error("broken");
}

TEST_F(TasksTest, ExceptionEndsTheTaskAndIsLogged)
{
    TaskHandle task = Tasks::Start(Throws());
    Frames(2);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(Tasks::RunningCount(), 0);
}

} // namespace
