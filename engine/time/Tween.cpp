/*
 * Runs one tween: it adds up frame time, turns the total into a play number and a progress, eases
 * between start and end value and writes the result to the target. Advance does this each frame
 * once the delay is over, and hands over to End when the last play is done. Values travel as a
 * Vector3, single numbers in x. Callbacks can end the tween or destroy its target, so life is
 * checked again after a write.
 */
#include "engine/time/Tween.h"


#include "engine/core/SceneObject.h"
#include "engine/time/PacedStep.h"
#include "engine/time/StepHelpers.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vector3 Lerp(Vector3 a, Vector3 b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

} // namespace

Tween::Tween(TweenProperty property, Handle<Tracked> target, const SceneObject* targetObject,
             Vector3 to, float duration, Ease ease)
    : property_(property), target_(target), targeted_(property != TweenProperty::Value),
      targetObject_(targetObject), to_(to), duration_(duration), ease_(ease),
      createdFrame_(Time::FrameCount())
{
}

bool Tween::TargetAlive() const
{
    // A destroyed object and one never set both read as empty; the two flags tell them apart, so a
    // value tween without a link passes.
    return (!targeted_ || target_) && (!linked_ || link_);
}

Vector3 Tween::ReadTarget() const
{
    // The casts are unchecked: property and target type must match, as the starters in Tweens
    // ensure, and the target must be alive.
    Tracked* target = target_.Get();
    switch (property_) {
    case TweenProperty::AnchoredX: return {static_cast<UIRect*>(target)->AnchoredPosition().x, 0};
    case TweenProperty::AnchoredY: return {static_cast<UIRect*>(target)->AnchoredPosition().y, 0};
    case TweenProperty::AnchoredPosition: {
        Vector2 p = static_cast<UIRect*>(target)->AnchoredPosition();
        return {p.x, p.y};
    }
    case TweenProperty::RotationZ: return {static_cast<SceneObject*>(target)->LocalEulerAngles().z, 0};
    case TweenProperty::Scale: return static_cast<SceneObject*>(target)->LocalScale();
    case TweenProperty::Alpha: return {static_cast<Graphic*>(target)->GetColor().a, 0};
    case TweenProperty::FillAmount: return {static_cast<Image*>(target)->FillAmount(), 0};
    case TweenProperty::Value: return from_;
    }
    return from_;
}

void Tween::WriteTarget(Vector3 value)
{
    Tracked* target = target_.Get();
    switch (property_) {
    case TweenProperty::AnchoredX: {
        auto* rect = static_cast<UIRect*>(target);
        rect->SetAnchoredPosition({value.x, rect->AnchoredPosition().y});
        break;
    }
    case TweenProperty::AnchoredY: {
        auto* rect = static_cast<UIRect*>(target);
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, value.x});
        break;
    }
    case TweenProperty::AnchoredPosition:
        static_cast<UIRect*>(target)->SetAnchoredPosition(value.XY());
        break;
    case TweenProperty::RotationZ: {
        auto* node = static_cast<SceneObject*>(target);
        Vector3 euler = node->LocalEulerAngles();
        node->SetLocalEulerAngles({euler.x, euler.y, value.x});
        break;
    }
    case TweenProperty::Scale:
        static_cast<SceneObject*>(target)->SetLocalScale(value);
        break;
    case TweenProperty::Alpha: {
        auto* graphic = static_cast<Graphic*>(target);
        Color color = graphic->GetColor();
        color.a = value.x;
        graphic->SetColor(color);
        break;
    }
    case TweenProperty::FillAmount:
        static_cast<Image*>(target)->SetFillAmount(value.x);
        break;
    case TweenProperty::Value:
        StepHelpers::CallSlot(onValue_, value.x);
        break;
    }
}

void Tween::Begin()
{
    begun_ = true;
    if (!fromSet_)
        from_ = ReadTarget();
}

void Tween::Advance(double dt)
{
    if (!TargetAlive()) {
        Discard();
        return;
    }
    if (paused_)
        return;
    elapsed_ += dt;
    if (elapsed_ + StepHelpers::TimeSlack < delay_)
        return;
    if (!begun_)
        Begin();
    double t = elapsed_ - delay_;
    // An endless tween (-1) skips the loop test; three plays of 0.5 s are over at t = 1.5. A
    // duration of 0 ends here too, which keeps the division below from dividing by zero.
    if (duration_ <= 0 || (loops_ >= 0 && t + StepHelpers::TimeSlack >= double(duration_) * loops_)) {
        End(TweenEnd::Complete);
        return;
    }
    if (frameRate_ > 0) {
        // Shown as it was at the last step of the shared grid on its clock.
        const PacedStep step = PacedStep::At(ClockTime(timeBase_), frameRate_);
        if (step.index == shownStep_)
            return;
        shownStep_ = step.index;
        // With 10 steps a second and a clock 0.07 s past its last step, t = 0.37 is shown as 0.30.
        // The clamp covers a step that fell before the first play began.
        t = std::max(0.0, t - step.sinceStep);
    }
    // For 1 s plays, t = 1.25 gives loop 1 and progress 0.25; under Yoyo the odd loop runs
    // backwards, so progress becomes 0.75.
    double loop = std::floor(t / duration_);
    float progress = static_cast<float>((t - loop * duration_) / duration_);
    if (loopMode_ == LoopMode::Yoyo && static_cast<long long>(loop) % 2 == 1)
        progress = 1 - progress;
    Vector3 value = Lerp(from_, to_, EaseValue(ease_, progress));
    if (valueStep_ > 0)
        value = {std::round(value.x / valueStep_) * valueStep_, std::round(value.y / valueStep_) * valueStep_,
                 std::round(value.z / valueStep_) * valueStep_};
    WriteTarget(value);
    if (IsAlive() && TargetAlive())
        StepHelpers::CallSlot(onUpdate_);
}

FrameNeed Tween::Need() const
{
    if (frameRate_ <= 0 || !begun_)
        return FrameNeed::Now();
    // The wait is in seconds of the tween's clock: at time scale 0.5, 0.05 s of game time takes
    // 0.1 s of real time.
    const double rate = timeBase_ == TimeBase::Scaled ? Time::TimeScale() : 1.0;
    return FrameNeed::OnClock(PacedStep::At(ClockTime(timeBase_), frameRate_).untilNext, rate);
}

void Tween::End(TweenEnd end)
{
    if (!IsAlive())
        return;
    // Life ends before any callback, so a callback that ends this tween again stops at the check
    // above and completion runs once.
    EndLife();
    if (end == TweenEnd::Stop || !TargetAlive())
        return;
    // A tween completed during its delay has no start value yet, and an even yoyo needs one to
    // write.
    if (!begun_)
        Begin();
    // A yoyo that plays an even number of times ends where it started.
    bool endsAtStart = loopMode_ == LoopMode::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    WriteTarget(endsAtStart ? from_ : to_);
    if (!TargetAlive())
        return;
    StepHelpers::CallSlot(onUpdate_);
    if (TargetAlive())
        StepHelpers::CallSlot(onComplete_);
}

} // namespace engine
