#pragma once
// Steps a test's frames on a clock the test owns: one frame, a count of
// frames, a span of seconds, or frames until a condition holds.
//
// A frame is the engine's own frame at a fixed step, without drawing
// (engine::Application::StepFrame): clocks, input, the scene's hooks, tweens,
// tasks and the loop's frame steps (downloads, the null audio device), and the
// canvases placed on the screen. A test that reads pixels asks for drawn
// frames instead, and a unit test of one clock-driven system may give the
// work of its frame itself. Minutes of game time cost no drawing, so a test
// that reads the scene can run them in milliseconds.
//
// Input the way a window gives it (InNextFrame) is delivered in the next
// frame's event step, after the frame has cleared the last frame's keys.
#include "engine/app/Application.h"
#include "engine/time/Time.h"

#include <cassert>
#include <chrono>
#include <deque>
#include <functional>
#include <utility>

// A limit in wall-clock time, for waits on real input and output (a
// loopback server, a file read through curl); it only keeps a broken test
// from hanging, nothing is timed by it.
struct WallClock {
    std::chrono::milliseconds limit{20000};
};

class FrameDriver {
public:
    static constexpr float HeadlessStep = 1.0f / 90.0f;   // the app's headless frame
    // What one frame of `seconds` of game time does.
    using Work = std::function<void(float seconds)>;

    // The engine's frame without drawing.
    static void UndrawnFrame(float seconds) { engine::Application::StepFrame(seconds); }
    // The engine's whole frame, drawn: the open application's fixed step must be `seconds`.
    static void DrawnFrame(float seconds)
    {
        assert(engine::Application::Options().fixedStep == seconds && "a drawn frame runs at the application's step");
        (void)seconds;
        engine::Application::RunFrame();
    }

    FrameDriver() = default;
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;
    ~FrameDriver()
    {
        if (inputHooked_)
            engine::Application::SetFrameDriver({});
    }

    // Seconds of game time per frame when a call names none (1/90 s unless the fixture chooses).
    void SetFrameStep(float seconds) { step_ = seconds; }
    float FrameStepSeconds() const { return step_; }
    void SetFrameWork(Work work) { work_ = std::move(work); }

    void Frame() { Frame(step_); }
    void Frame(float seconds) { work_(seconds); }
    void Frames(int count) { Frames(count, step_); }
    void Frames(int count, float seconds)
    {
        for (int i = 0; i < count; ++i)
            Frame(seconds);
    }
    // Frames until at least `seconds` more of unscaled time have passed.
    void Seconds(double seconds) { Seconds(seconds, step_); }
    void Seconds(double seconds, float stepSeconds)
    {
        double until = double(engine::Time::UnscaledTime()) + seconds - 1e-4;
        while (engine::Time::UnscaledTime() < until)
            Frame(stepSeconds);
    }
    // Frames until `done` holds, for at most `seconds` of unscaled time; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10)
    {
        double until = double(engine::Time::UnscaledTime()) + seconds;
        while (!done()) {
            if (engine::Time::UnscaledTime() > until)
                return false;
            Frame();
        }
        return true;
    }
    // The same with a limit in wall-clock time, for waits on real input and output.
    bool RunUntil(const std::function<bool()>& done, WallClock wall)
    {
        auto until = std::chrono::steady_clock::now() + wall.limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            Frame();
        }
        return true;
    }

    // Runs `deliver` in the next frame's event step, where a window's input arrives.
    void InNextFrame(std::function<void()> deliver)
    {
        pending_.push_back(std::move(deliver));
        inputHooked_ = true;
        engine::Application::SetFrameDriver([this] { DeliverPending(); });
    }

private:
    void DeliverPending()
    {
        while (!pending_.empty()) {
            auto deliver = std::move(pending_.front());
            pending_.pop_front();
            deliver();
        }
    }

    float step_ = HeadlessStep;
    Work work_ = UndrawnFrame;
    std::deque<std::function<void()>> pending_;
    bool inputHooked_ = false;
};
