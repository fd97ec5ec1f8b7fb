#pragma once
// What a caller keeps of a tween: settings chain on it right after creation
// (Tweens::MoveAnchoredY(rect, 300, 1).SetEase(Ease::Linear).OnComplete(...)),
// and it reads as empty once the tween has finished or been killed. Every call on
// an empty handle does nothing.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/time/Tween.h"

#include <functional>

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween* tween) : tween_(tween) {}

    // Not yet finished nor killed.
    bool IsActive() const { return tween_.Get() != nullptr; }
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& other) const { return tween_ == other.tween_; }

    TweenHandle& SetEase(Ease ease);
    // `count` plays in all (1: once, -1: endless); Yoyo runs every second play backwards.
    TweenHandle& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetTimeBase(TimeBase base);
    // The value moves `perSecond` times a second, on steps its clock shares with
    // every tween and emitter of that rate, and the loop may rest in between:
    // for slow, small motions that need no frame of their own at 90 Hz.
    TweenHandle& SetFrameRate(float perSecond);
    // Every value written is a whole multiple of `step`: a picture drawn at the
    // tween's sizes is then prepared once for each of a few, not every frame.
    TweenHandle& SetValueStep(float step);
    // Start value given now instead of read when the tween starts; it is applied
    // to the target at once, before the first step. The float form also serves a
    // scale (uniform).
    TweenHandle& From(float value);
    TweenHandle& From(Vector2 value);
    TweenHandle& From(Vector3 value);
    // Called once when the tween reaches its end (not when killed with TweenEnd::Stop).
    TweenHandle& OnComplete(std::function<void()> onComplete);
    // Called after every step that changed the value, the last one included.
    TweenHandle& OnUpdate(std::function<void()> onUpdate);
    // The tween also dies, silently, when `object` is destroyed.
    TweenHandle& LinkTo(SceneObject* object);

    void Pause();
    void Play();
    void Kill(TweenEnd end = TweenEnd::Stop);

    float Duration() const;
    float Elapsed() const;

private:
    Handle<Tween> tween_;
};

} // namespace engine
