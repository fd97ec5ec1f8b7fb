#pragma once
// One running animation of one property, owned by the tween manager (Tweens).
// Callers never hold a Tween: they hold a TweenHandle, which reads as empty once
// the tween has finished or been killed.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/time/Ease.h"
#include "engine/time/FrameNeed.h"
#include "engine/time/TimeBase.h"

#include <cstdint>
#include <functional>

namespace engine {

class SceneObject;

enum class TweenProperty : std::uint8_t {
    AnchoredX,          // UIRect anchored position x
    AnchoredY,          // UIRect anchored position y
    AnchoredPosition,   // UIRect anchored position (x, y)
    RotationZ,          // SceneObject local Euler z, degrees
    Scale,              // SceneObject local scale
    Alpha,              // Graphic colour alpha
    FillAmount,         // Image fill amount
    Value,              // a plain float handed to a callback
};

// What a loop does when it starts again: jump back to the start value, or run backwards.
enum class LoopMode { Restart, Yoyo };

// How a kill ends a tween: where it is, or at its end value with its completion called.
enum class TweenEnd { Stop, Complete };

class Tween : public Tracked {
public:
    Tween(TweenProperty property, Handle<Tracked> target, const SceneObject* targetObject,
          Vector3 to, float duration, Ease ease);

    TweenProperty Property() const { return property_; }
    float Duration() const { return duration_; }
    bool Paused() const { return paused_; }
    // Seconds run since creation, delay included.
    float Elapsed() const { return static_cast<float>(elapsed_); }
    // When the tween next changes its value: every frame, or at its next step.
    FrameNeed Need() const;

private:
    friend class Tweens;
    friend class TweenHandle;

    bool TargetAlive() const;
    Vector3 ReadTarget() const;
    void WriteTarget(Vector3 value);
    void Begin();
    // One frame of `dt` seconds on the tween's own clock.
    void Advance(double dt);
    // Ends the tween; TweenEnd::Complete jumps to the end value and calls back once.
    void End(TweenEnd end);
    // Ends the tween without callbacks.
    void Discard() { EndLife(); }

    TweenProperty property_;
    Handle<Tracked> target_;              // empty for a value tween
    bool targeted_ = false;
    const SceneObject* targetObject_ = nullptr; // identity only, for kills by object
    Handle<SceneObject> link_;            // optional object whose end ends the tween
    bool linked_ = false;
    Vector3 from_{};
    Vector3 to_{};
    bool fromSet_ = false;                // start given by the caller, not read at start
    bool begun_ = false;                  // start value taken, delay over
    float duration_ = 0;                  // seconds per loop
    float delay_ = 0;                     // seconds before the first loop
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;                       // plays in all; -1 endless
    LoopMode loopMode_ = LoopMode::Restart;
    TimeBase timeBase_ = TimeBase::Scaled;
    float frameRate_ = 0;                 // steps a second; 0: every frame
    float valueStep_ = 0;                 // values written are multiples of it; 0: any
    long long shownStep_ = -1;            // the step last written (paced tweens)
    bool paused_ = false;
    double elapsed_ = 0;                  // seconds since creation, delay included
    long createdFrame_ = 0;               // not advanced in the frame it was made in
    std::function<void()> onComplete_;
    std::function<void()> onUpdate_;
    std::function<void(float)> onValue_;
};

} // namespace engine
