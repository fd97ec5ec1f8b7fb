// A window on real time rests between frames while nothing runs: it asks the
// systems when they next need a frame, waits for that or for an event, and
// then runs frames again. Headless, fixed-step and scripted runs never rest.
#include "support/CaseNames.h"
#include "support/SceneFixture.h"

#include "engine/app/FrameRest.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "engine/time/FrameSteps.h"
#include "engine/time/Tasks.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Image.h"

#include <SDL.h>

#include <functional>
#include <thread>

using namespace engine;

namespace {

// A need a case adds, removed when the case ends.
ScopedFrameNeed caseNeed;

// Returns void because ASSERT_TRUE can only leave a void function. That ends this helper and not
// its caller, so tests wrap the call in ASSERT_NO_FATAL_FAILURE. No fixed step means the frames
// run on real time.
void OpenFrame(bool headless, std::optional<float> fixedStep)
{
    ApplicationOptions options;
    options.headless = headless;
    options.windowWidth = 120;
    options.windowHeight = 260;
    options.fixedStep = fixedStep;
    std::string error;
    ASSERT_TRUE(Application::Open(options, error)) << error;
}

void OpenWindow(std::optional<float> fixedStep = std::nullopt) { OpenFrame(false, fixedStep); }

class IdleRest : public SceneFixture {
protected:
    void TearDown() override
    {
        // caseNeed is a global and outlives the test, so a need left in it would keep the next
        // test's loop from resting.
        caseNeed = {};
        Application::Close();
        SceneFixture::TearDown();
    }
    // Frames until one changes nothing (the first draws, events of the opening come in).
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            Application::RunFrame();
    }
    // The event carries nothing; it only has to be in SDL's queue to count as one.
    static void PushUserEvent()
    {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    }
};

// The duration is taken by value, so it is kept in the coroutine while the task is suspended.
Task WaitSeconds(float seconds)
{
    co_await WaitForSeconds{seconds};
}

Task WaitFrame()
{
    co_await NextFrame{};
}

} // namespace

// A frame that drew a new picture or handled an event asks for one more; a frame that did neither
// lets the loop rest. The need therefore goes none, now, none, now through this test.
TEST_F(IdleRest, AnUnchangedWindowWaitsForTheNextEvent)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    SceneObject* dot = MakeCanvas()->CreateChild("Dot");
    AddRect(dot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto* image = dot->AddComponent<Image>();
    Settle();
    EXPECT_TRUE(Application::NextFrameNeed().IsNone());

    image->SetColor({1, 0, 0, 1});
    Application::RunFrame();
    EXPECT_TRUE(Application::NextFrameNeed().IsNow()) << "a new picture is followed by a frame";
    Application::RunFrame();
    EXPECT_TRUE(Application::NextFrameNeed().IsNone());

    PushUserEvent();
    Application::RunFrame();
    EXPECT_TRUE(Application::NextFrameNeed().IsNow()) << "a frame that handled events is followed by another";
}

struct BusyCase {
    std::string name;
    std::function<void()> start;
};

// The parameter comes in through WithParamInterface because IdleRest is already a test fixture;
// TestWithParam would add a second Test base.
class IdleRestWhileBusy : public IdleRest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(IdleRestWhileBusy, RunsTheNextFrameAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    MakeCanvas();
    Settle();
    // The loop must be at rest first, so that the need found below can only come from what the
    // case starts. No frame runs in between.
    ASSERT_TRUE(Application::NextFrameNeed().IsNone());
    GetParam().start();
    EXPECT_TRUE(Application::NextFrameNeed().IsNow());
}

// The timer with an update callback is due in 5 seconds but needs frames until then, unlike the
// plain ATimer case further down. In the particle case, Owner leads back from the rectangle to its
// object, so both components sit on the same one.
INSTANTIATE_TEST_SUITE_P(
    Systems, IdleRestWhileBusy,
    ::testing::Values(
        BusyCase{"ATweenStarts", [] { Tweens::Value(0, 1, 2, [](float) {}); }},
        BusyCase{"ATaskWaitsForTheNextFrame", [] { Tasks::Start(WaitFrame()); }},
        BusyCase{"ATimerWithAnUpdateCallback", [] { Timers::Register(5, [] {}, TimerRepeat::Once, TimeBase::Scaled, [](float) {}); }},
        BusyCase{"AParticleSystemPlays",
                 [] { Scene::Create("Smoke")->AddComponent<UIRect>()->Owner()->AddComponent<ParticleSystem>()->Play(); }},
        BusyCase{"APointerButtonIsHeld", [] { Input::PressMouseButton(0); }},
        BusyCase{"ASystemSaysSo", [] { caseNeed = ScopedFrameNeed([] { return FrameNeed::Now(); }); }}),
    CaseName{});

TEST_F(IdleRest, AStoppedOrHiddenParticleSystemLetsTheLoopRest)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    SceneObject* smoke = Scene::Create("Smoke");
    smoke->AddComponent<UIRect>();
    auto* system = smoke->AddComponent<ParticleSystem>();
    system->Play();
    Settle();
    // The playing system has to be seen asking for frames, or the rest after SetActive(false)
    // would prove nothing.
    ASSERT_TRUE(Application::NextFrameNeed().IsNow());
    smoke->SetActive(false);
    Settle();
    EXPECT_TRUE(Application::NextFrameNeed().IsNone()) << "an inactive system needs no frames";
    smoke->SetActive(true);
    system->Stop();
    system->Clear();
    Settle();
    EXPECT_TRUE(Application::NextFrameNeed().IsNone());
}

struct DueCase {
    std::string name;
    std::function<void()> start;
    double seconds;   // real seconds until due; negative: never
};

class IdleRestUntilDue : public IdleRest, public ::testing::WithParamInterface<DueCase> {};

// The need is read straight after the start, with no frame between, so the full duration is still
// ahead.
TEST_P(IdleRestUntilDue, WaitsForTheSoonestDueTime)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    MakeCanvas();
    Settle();
    GetParam().start();
    FrameNeed need = Application::NextFrameNeed();
    if (GetParam().seconds < 0) {
        EXPECT_TRUE(need.IsNone());
        return;
    }
    // Seconds is empty when there is no due time, so this must hold before the value is read.
    ASSERT_TRUE(need.Seconds());
    // The tolerance also takes up float durations: 0.2f is not exactly the double 0.2.
    EXPECT_NEAR(*need.Seconds(), GetParam().seconds, 1e-4);
}

// Due times are in real seconds: 3 game seconds at half speed take 3 / 0.5 = 6, while an unscaled
// timer keeps its 3. With the scale at 0, or the timer paused, the moment never comes. Of several
// timers the soonest counts, so 5 and 2 give 2.
INSTANTIATE_TEST_SUITE_P(
    Clocks, IdleRestUntilDue,
    ::testing::Values(
        DueCase{"ATimer", [] { Timers::Register(5, [] {}); }, 5},
        DueCase{"TheSoonestOfTwoTimers", [] { Timers::Register(5, [] {}); Timers::Register(2, [] {}); }, 2},
        DueCase{"AGameTimerAtHalfSpeed", [] { Time::SetTimeScale(0.5f); Timers::Register(3, [] {}); }, 6},
        DueCase{"AnUnscaledTimerAtHalfSpeed",
                [] { Time::SetTimeScale(0.5f); Timers::Register(3, [] {}, TimerRepeat::Once, TimeBase::Unscaled); }, 3},
        DueCase{"AGameTimerWithTimeStopped", [] { Time::SetTimeScale(0); Timers::Register(3, [] {}); }, -1},
        DueCase{"APausedTimer", [] { Timers::Register(3, [] {}).Pause(); }, -1},
        DueCase{"ATaskWaitingSeconds", [] { Tasks::Start(WaitSeconds(1.5f)); }, 1.5},
        DueCase{"ADelayedDestroy", [] { Scene::Destroy(Scene::Create("Leaving"), Delay{0.2f}); }, 0.2},
        DueCase{"ASystemsOwnDueTime", [] { caseNeed = ScopedFrameNeed([] { return FrameNeed::In(0.75); }); }, 0.75}),
    CaseName{});

struct NeverCase {
    std::string name;
    std::function<void()> open;
};

class IdleRestNever : public IdleRest, public ::testing::WithParamInterface<NeverCase> {};

// Nothing is running after Settle, and a window on real time would now rest; these runs still ask
// for the next frame at once.
TEST_P(IdleRestNever, KeepsEveryFrame)
{
    ASSERT_NO_FATAL_FAILURE(GetParam().open());
    MakeCanvas();
    Settle();
    EXPECT_TRUE(Application::NextFrameNeed().IsNow());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, IdleRestNever,
    ::testing::Values(NeverCase{"Headless", [] { OpenFrame(true, 1.0f / 90); }},
                      NeverCase{"AWindowOnFixedSteps", [] { OpenWindow(1.0f / 90); }},
                      NeverCase{"AScriptedWindow",
                                [] {
                                    OpenWindow();
                                    // Having a driver is what makes the run a scripted one, even
                                    // if the driver does nothing.
                                    Application::SetFrameDriver([] {});
                                }}),
    CaseName{});

TEST_F(IdleRest, ARestEndsWithAnEventTheDueTimeOrANeed)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    Settle();
    PushUserEvent();
    EXPECT_EQ(FrameRest::Rest(std::nullopt), RestEnd::Event);
    // This frame takes in the pushed event, so the next rest is left to end by its due time of
    // 0.01 seconds.
    Application::RunFrame();
    EXPECT_EQ(FrameRest::Rest(0.01), RestEnd::Due);
    bool needed = false;
    // The callback reads needed through a reference, so the flag is declared first and outlives
    // the need. With no due time given and no event pushed, only this need can end the last rest.
    ScopedFrameNeed need([&] { return needed ? FrameNeed::Now() : FrameNeed::None(); });
    needed = true;
    EXPECT_EQ(FrameRest::Rest(std::nullopt), RestEnd::Needed) << "a signal's need ends a rest without an event";
}

// Waits, then has another thread push a quit event: nothing is due from then
// on, so only that event ends the loop's next rest.
Task WaitThenQuitFromAnotherThread(float seconds, bool& woke, std::thread& quitter)
{
    co_await WaitForSeconds{seconds};
    woke = true;
    quitter = std::thread([] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
}

TEST_F(IdleRest, RunRestsAndWakesForADueTimeThenForAnEvent)
{
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    MakeCanvas();
    // The task holds references to both locals, so they have to live until Run has returned.
    bool woke = false;
    std::thread quitter;
    Tasks::Start(WaitThenQuitFromAnotherThread(0.3f, woke, quitter));
    EXPECT_EQ(Application::Run(), 0);
    // Joining a thread that was never started throws, and destroying one that is still joinable
    // ends the program, so this is checked first and the join follows at once.
    ASSERT_TRUE(quitter.joinable());
    quitter.join();
    EXPECT_TRUE(woke);
    EXPECT_GE(Application::Rests(), 1);
    EXPECT_GE(Time::GameTime(), 0.3f) << "the frame after a rest advances the clocks by the rest";
}

Task WaitThenQuit(float seconds)
{
    co_await WaitForSeconds{seconds};
    // The code given here is what Run returns.
    Application::Quit(0);
}

TEST_F(IdleRest, AFixedStepWindowRunsEveryFrameOfAWaitAsBefore)
{
    // Settle is left out in this test, because its three frames would add to the 90 counted below.
    ASSERT_NO_FATAL_FAILURE(OpenWindow(1.0f / 90));
    MakeCanvas();
    Tasks::Start(WaitThenQuit(1));
    // Rests is compared with its value before Run, so the test doesn't depend on the count
    // starting at 0.
    const long rests = Application::Rests();
    EXPECT_EQ(Application::Run(), 0);
    EXPECT_EQ(Application::Rests(), rests);
    EXPECT_EQ(Time::FrameCount(), 90) << "one frame per step of the second waited";
    EXPECT_NEAR(Time::GameTime(), 1.0f, 1e-4);
}
