#pragma once
// Work that runs at fixed points of every frame (the audio system's clocks, the
// downloads' polling, a benchmark's probe). The frame loop runs each stage; the
// systems that need a stage add their step once, without knowing the loop.
//
// Systems also tell the loop when they need frames (AddNeed): a windowed loop
// with nothing running rests until an event or the soonest need.
#include "engine/time/FrameNeed.h"

#include <functional>

namespace engine {

enum class FrameStage {
    AfterUpdate,   // after the components' Update and LateUpdate (tweens, tasks)
    BeforeShowing, // before a drawn picture is presented or a script prints: what is
                   // shown must already be kept where a killed process leaves it
    EndOfFrame,    // after drawing (end-of-frame waiters)
};

class FrameSteps {
public:
    static void Add(FrameStage stage, std::function<void()> step);
    // Runs the stage's steps as they stood when it began (a step may add steps).
    static void Run(FrameStage stage);

    // Adds a question the loop asks before it rests; the id removes it.
    static int AddNeed(std::function<FrameNeed()> need);
    static void RemoveNeed(int id);
    // The soonest of all added needs.
    static FrameNeed Need();
};

// A need added for as long as its owner lives.
class ScopedFrameNeed {
public:
    ScopedFrameNeed() = default;
    explicit ScopedFrameNeed(std::function<FrameNeed()> need) : id_(FrameSteps::AddNeed(std::move(need))) {}
    ScopedFrameNeed(ScopedFrameNeed&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    ScopedFrameNeed& operator=(ScopedFrameNeed&& other) noexcept
    {
        if (this != &other) {
            Release();
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    ~ScopedFrameNeed() { Release(); }

private:
    void Release()
    {
        if (id_)
            FrameSteps::RemoveNeed(id_);
        id_ = 0;
    }
    int id_ = 0;
};

} // namespace engine
