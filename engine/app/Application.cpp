#include "engine/app/Application.h"

#include "engine/app/BackButton.h"
#include "engine/app/DesktopWindow.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/FrameRest.h"
#include "engine/app/WindowEvents.h"
#include "engine/core/LargeBlocks.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/gui/ImmediateGui.h"
#include "engine/net/Downloads.h"
#include "engine/platform/Input.h"
#include "engine/platform/PersistentFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/GpuProbe.h"
#include "engine/render/Renderer.h"
#include "engine/time/FrameSteps.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"
#include "engine/time/Tweens.h"
#include "engine/ui/CanvasWalk.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr float FixedStepSeconds = 0.02f;

struct LoopState {
    ApplicationOptions options;
    bool open = false;
    bool quit = false;
    int exitCode = 0;
    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::function<void()> driver;
    std::function<bool()> closeGuard;
    bool closeHeld = false;   // the guard held a close open once
    std::uint64_t lastOverlay = 0;   // the overlay's picture when last drawn
    bool redraw = true;
    SteadyClock::time_point lastFrame;
    double lastWorkMs = 0;
    float fixedAccumulator = 0;
    long framesDrawn = 0;
    bool frameChanged = true;   // the last frame handled events or drew a new picture
    double restedSeconds = 0;   // the rest taken before the coming frame
    long rests = 0;
};

LoopState& State()
{
    static LoopState state;
    static KeptReset reset;
    reset.Keep([] { Application::SetFrameDriver({}); Application::Close(); });
    return state;
}

DrawList BuildDrawList()
{
    CanvasWalk::RefreshCanvases();
    CanvasWalk::NotifySizeChanges();
    DrawList list;
    CanvasWalk::DrawCanvases(list);
    return list;
}

// The overlay's frame: every active component's GUI hook, once the canvases' picture is made.
void RunGuiHooks()
{
    auto& state = State();
    if (!ImmediateGui::IsOpen() || !state.renderer)
        return;
    ImmediateGui::BeginFrame(Time::UnscaledDeltaTime(), state.renderer->Width(), state.renderer->Height());
    Scene::ForEachActiveComponent([](Component& component) {
        if (component.IsActiveAndEnabled())
            component.OnImmediateGui();
    });
    ImmediateGui::EndFrame();
}

// True when a new picture was presented.
bool Draw()
{
    auto& state = State();
    DrawList list = BuildDrawList();
    RunGuiHooks();
    if (!state.renderer || !state.renderer->IsValid())
        return false;
    state.renderer->ForgetUnlisted(list, Time::UnscaledTime());
    std::uint64_t overlay = ImmediateGui::PictureHash();
    if (!state.redraw && overlay == state.lastOverlay && state.renderer->Shows(list))
        return false; // nothing changed on screen: no work for the renderer
    // What the new picture shows must be kept first; it shows a frame later.
    if (!PersistentFolder::ReadyToShow())
        return false;
    // The overlay draws straight onto the frame: while it shows or has just gone, all is redrawn.
    if (state.redraw || overlay != 0 || state.lastOverlay != 0)
        state.renderer->Invalidate();
    state.renderer->DrawFrame(list, state.options.clearColor);
    ImmediateGui::Render();
    FrameSteps::Run(FrameStage::BeforeShowing);
    state.renderer->Present();
    ++state.framesDrawn;
    if (state.framesDrawn == 1)
        Log::Milestone("First frame drawn");
    state.lastOverlay = overlay;
    state.redraw = false;
    return true;
}

// The current scene drawn afresh, whatever was presented; the renderer then
// knows the frame again, so the next frame redraws only what changes.
void DrawWholeFrame()
{
    auto& state = State();
    DrawList list = BuildDrawList();
    state.renderer->Invalidate();
    state.renderer->DrawFrame(list, state.options.clearColor);
    ImmediateGui::Render();
}

enum class FrameDraw { Draw, Skip };

// One frame of `step` seconds, `rested` of them spent resting with nothing
// running; `started` is when its work began.
void RunFrameOf(float step, FrameDraw draw, SteadyClock::time_point started, float rested = 0)
{
    auto& state = State();
    state.lastFrame = started;
    Time::Advance(step);
    Input::BeginFrame();
    WindowEvents::Polled events = WindowEvents::Poll(state.window, state.renderer ? state.renderer->Native() : nullptr);
    if (events.redraw)
        state.redraw = true;
    state.frameChanged = events.any;
    // A copy: the driver may hand the frames back (SetFrameDriver) while it runs.
    if (auto driver = state.driver)
        driver();
    BackButton::Step();
    // Fixed steps of 0.02 s of game time, as many as this frame covers; a rest owes none.
    state.fixedAccumulator += (step - rested) * Time::TimeScale();
    for (int i = 0; state.fixedAccumulator >= FixedStepSeconds && i < 10; ++i) {
        state.fixedAccumulator -= FixedStepSeconds;
        Scene::FixedUpdateComponents();
    }
    Scene::UpdateComponents();
    Tweens::Update();
    Tasks::Update();
    FrameSteps::Run(FrameStage::AfterUpdate);
    if (draw == FrameDraw::Draw) {
        if (Draw())
            state.frameChanged = true;
    } else
        CanvasWalk::RefreshCanvases(); // the layout a drawn frame would have, without the picture
    Tasks::EndOfFrame();
    FrameSteps::Run(FrameStage::EndOfFrame);
    Scene::FlushDestroyed();
    state.lastWorkMs = std::chrono::duration<double, std::milli>(SteadyClock::now() - started).count();
}

} // namespace

bool Application::Open(const ApplicationOptions& options, std::string& error)
{
    LargeBlocks::MapOnTheirOwn();
    auto& state = State();
    state.options = options;
    state.quit = false;
    state.exitCode = 0;
    Input::Reset();
    Platform::SetHeadless(options.headless);
    Scene::SetDelayClock(&Time::GameTime);
    state.renderer = std::make_unique<Renderer>();
    if (options.headless) {
        Screen::Set(options.windowWidth, options.windowHeight, 96);
        if (!state.renderer->CreateHeadless(options.windowWidth, options.windowHeight)) {
            error = std::string("cannot create the headless renderer: ") + SDL_GetError();
            return false;
        }
    } else {
        // Asked beside the window's opening, in a process of its own.
        std::optional<GpuProbe> probe;
        if (options.drawing == WindowDrawing::Auto)
            probe.emplace(GpuProbe::Start());
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            return false;
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        state.window = DesktopWindow::Open(options, error);
        if (!state.window) {
            SDL_Quit();
            return false;
        }
        WindowDrawing drawing = options.drawing;
        if (probe) {
            std::string gpu = probe->RendererName();
            drawing = IsSoftwareRasteriser(gpu) ? WindowDrawing::Software : WindowDrawing::Gpu;
            if (drawing == WindowDrawing::Software)
                Log::Info("The GPU is a software rasteriser (" + gpu + "): drawing in memory");
        }
        if (!state.renderer->CreateForWindow(state.window, drawing)) {
            error = std::string("cannot create a renderer: ") + SDL_GetError();
            SDL_DestroyWindow(state.window);
            state.window = nullptr;
            SDL_Quit();
            return false;
        }
        WindowEvents::UpdateScreenSize(state.window, state.renderer->Native());
    }
    if (!ImmediateGui::Open(state.renderer->Native(), state.window))
        Log::Warning("The immediate-mode overlay is not available");
    state.open = true;
    Platform::SetWindowOpen(!options.headless);
    state.redraw = true;
    state.frameChanged = true;
    state.restedSeconds = 0;
    state.lastFrame = SteadyClock::now();
    state.fixedAccumulator = 0;
    return true;
}

void Application::Close()
{
    auto& state = State();
    state.lastOverlay = 0;
    ImmediateGui::Close();
    if (state.renderer)
        state.renderer->Destroy();
    state.renderer.reset();
    if (state.window) {
        SDL_DestroyWindow(state.window);
        state.window = nullptr;
        SDL_Quit();
    }
    state.open = false;
    Platform::SetWindowOpen(false);
    state.fixedAccumulator = 0;
}

bool Application::IsOpen() { return State().open; }

void Application::RunFrame()
{
    auto& state = State();
    auto started = SteadyClock::now();
    float step;
    float rested = 0;
    if (state.options.fixedStep) {
        step = *state.options.fixedStep;
    } else {
        // A stall must not fast-forward the game; a rest with nothing running may.
        rested = float(std::exchange(state.restedSeconds, 0.0));
        step = std::chrono::duration<float>(started - state.lastFrame).count() - rested;
        step = std::clamp(step, 0.0f, 0.1f) + rested;
    }
    RunFrameOf(step, FrameDraw::Draw, started, rested);
}

void Application::StepFrame(float seconds) { RunFrameOf(seconds, FrameDraw::Skip, SteadyClock::now()); }

FrameNeed Application::NextFrameNeed()
{
    auto& state = State();
    // Only a window on real time rests: a headless, fixed-step or scripted run
    // keeps the frames it has always had.
    if (state.quit || !state.window || state.options.fixedStep || state.driver || state.frameChanged)
        return FrameNeed::Now();
    FrameNeed need = FrameRest::SystemsNeed();
    // A frame when a closed screen's pictures are due to go, so that a resting window lets them go too.
    if (auto forgetting = state.renderer ? state.renderer->NextForgetting() : std::nullopt)
        need = need.Sooner(FrameNeed::In(*forgetting - Time::UnscaledTime()));
    return need;
}

long Application::Rests() { return State().rests; }

int Application::Run()
{
    FrameLoop::Run([] {
        auto& state = State();
        if (state.quit)
            return false;
        if (FrameLoop::PacedByHost()) {
            RunFrame();
            return true;
        }
        FrameNeed need = NextFrameNeed();
        if (!need.IsNow()) {
            auto restStart = SteadyClock::now();
            FrameRest::Rest(need.Seconds());
            state.restedSeconds = std::chrono::duration<double>(SteadyClock::now() - restStart).count();
            ++state.rests;
        }
        auto frameStart = SteadyClock::now();
        RunFrame();
        if (state.quit || (state.options.fixedStep && state.options.headless))
            return true;
        // Pace at the target rate: wait out the rest of this frame.
        int fps = std::max(1, Platform::TargetFrameRate());
        auto due = frameStart + std::chrono::microseconds(1000000 / fps);
        // A running download reads on meanwhile; one that finishes is handed
        // over by a frame at once.
        if (Downloads::ReadUntil(due))
            return true;
        auto now = SteadyClock::now();
        if (now < due)
            SDL_Delay(static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count()));
        return true;
    });
    return State().exitCode;
}

void Application::Quit(int exitCode)
{
    auto& state = State();
    if (!state.quit)
        state.exitCode = exitCode;
    state.quit = true;
    StateResets::Add(&state.quit, [] {
        State().quit = false;
        State().exitCode = 0;
    });
}

bool Application::QuitRequested() { return State().quit; }

void Application::RequestClose()
{
    auto& state = State();
    if (state.closeGuard && !state.closeHeld && state.closeGuard()) {
        state.closeHeld = true;
        StateResets::Add(&state.closeHeld, [] { State().closeHeld = false; });
        return;
    }
    Quit(0);
}

void Application::SetCloseGuard(std::function<bool()> holdsOpen)
{
    State().closeGuard = std::move(holdsOpen);
    StateResets::Add(&State().closeGuard, [] { State().closeGuard = {}; });
}

void Application::SetFrameDriver(std::function<void()> driver) { State().driver = std::move(driver); }
void Application::RequestRedraw() { State().redraw = true; }

std::shared_ptr<Texture> Application::Capture()
{
    auto& state = State();
    if (!state.renderer || !state.renderer->IsValid())
        return nullptr;
    DrawWholeFrame();
    return state.renderer->ReadPixels();
}

bool Application::SaveScreenshot(const std::string& pngPath)
{
    auto& state = State();
    if (!state.renderer || !state.renderer->IsValid())
        return false;
    DrawWholeFrame();
    return state.renderer->SaveScreenshot(pngPath);
}

Renderer* Application::GetRenderer() { return State().renderer.get(); }
const ApplicationOptions& Application::Options() { return State().options; }

WindowGeometry Application::Geometry()
{
    auto& state = State();
    if (state.window)
        return DesktopWindow::Geometry();
    return {state.options.windowWidth, state.options.windowHeight, std::nullopt};
}
float Application::FrameSeconds() { return Time::UnscaledDeltaTime(); }
double Application::LastFrameWorkMs() { return State().lastWorkMs; }
long Application::FramesDrawn() { return State().framesDrawn; }

} // namespace engine
