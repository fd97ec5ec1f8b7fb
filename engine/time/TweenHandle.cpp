/*
 * Applies a caller's settings to a tween through a weak handle. Each call looks the tween up again
 * and does nothing once it is gone; setters return the handle so that calls chain. Settings are
 * stored for the tween's later steps, but From and Kill act at once and may run callbacks, so they
 * open a callback scope that keeps the tween in memory meanwhile.
 */
#include "engine/time/TweenHandle.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/time/Tweens.h"

#include <cassert>

namespace engine {

bool TweenHandle::IsPlaying() const
{
    Tween* tween = tween_.Get();
    return tween && !tween->paused_;
}

TweenHandle& TweenHandle::SetEase(Ease ease)
{
    if (Tween* tween = tween_.Get())
        tween->ease_ = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopMode mode)
{
    assert((count == -1 || count >= 1) && "loop count is -1 (endless) or at least 1");
    if (Tween* tween = tween_.Get()) {
        tween->loops_ = count;
        tween->loopMode_ = mode;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds)
{
    // The delay is part of the elapsed time, so changing it on a running tween shifts its
    // progress: 2 s elapsed with a delay of 0.5 s is 1.5 s into its plays.
    if (Tween* tween = tween_.Get())
        tween->delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetTimeBase(TimeBase base)
{
    if (Tween* tween = tween_.Get())
        tween->timeBase_ = base;
    return *this;
}

TweenHandle& TweenHandle::SetFrameRate(float perSecond)
{
    if (Tween* tween = tween_.Get())
        tween->frameRate_ = std::max(0.0f, perSecond);
    return *this;
}

TweenHandle& TweenHandle::SetValueStep(float step)
{
    if (Tween* tween = tween_.Get())
        tween->valueStep_ = std::max(0.0f, step);
    return *this;
}

TweenHandle& TweenHandle::From(float value)
{
    Tween* tween = tween_.Get();
    // For a scale, 2 becomes (2, 2, 2); for the other properties the number goes in x alone.
    if (tween && tween->property_ == TweenProperty::Scale)
        return From(Vector3{value, value, value});
    assert((!tween || tween->property_ != TweenProperty::AnchoredPosition) && "an anchored position starts from a Vector2");
    return From(Vector3{value, 0, 0});
}

TweenHandle& TweenHandle::From(Vector2 value) { return From(Vector3{value.x, value.y, 0}); }

TweenHandle& TweenHandle::From(Vector3 value)
{
    Tween* tween = tween_.Get();
    if (!tween || !tween->TargetAlive())
        return *this;
    tween->from_ = value;
    tween->fromSet_ = true;
    // On a value tween the write below calls the caller's step function, which may kill tweens.
    Tweens::CallbackScope scope;
    tween->WriteTarget(value);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> onComplete)
{
    if (Tween* tween = tween_.Get())
        tween->onComplete_ = std::move(onComplete);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> onUpdate)
{
    if (Tween* tween = tween_.Get())
        tween->onUpdate_ = std::move(onUpdate);
    return *this;
}

TweenHandle& TweenHandle::LinkTo(SceneObject* object)
{
    if (Tween* tween = tween_.Get()) {
        tween->link_ = Handle<SceneObject>(object);
        tween->linked_ = object != nullptr;
        // A value tween has no object of its own, so the linked one becomes what KillTweensOn
        // matches; a tween with a target keeps its own. Null removes the link.
        if (!tween->targeted_)
            tween->targetObject_ = object;
    }
    return *this;
}

void TweenHandle::Pause()
{
    if (Tween* tween = tween_.Get())
        tween->paused_ = true;
}

void TweenHandle::Play()
{
    if (Tween* tween = tween_.Get())
        tween->paused_ = false;
}

void TweenHandle::Kill(TweenEnd end)
{
    if (Tween* tween = tween_.Get()) {
        Tweens::CallbackScope scope;
        tween->End(end);
    }
}

float TweenHandle::Duration() const
{
    Tween* tween = tween_.Get();
    return tween ? tween->Duration() : 0;
}

float TweenHandle::Elapsed() const
{
    Tween* tween = tween_.Get();
    return tween ? tween->Elapsed() : 0;
}

} // namespace engine
