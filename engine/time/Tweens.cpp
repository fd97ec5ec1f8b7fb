/*
 * Owns the tweens, starts them and steps them once a frame. The starters check the target and
 * append a tween; Update advances the live ones that were not created in the current frame. Ending
 * a tween only marks it, and Sweep frees the marked ones later. Two things hold Sweep back while
 * callbacks may be on the stack or a loop is walking the list: an open CallbackScope, counted in
 * callbackDepth so that scopes can nest, and the updating flag.
 */
#include "engine/time/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StateResets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct TweenState {
    // Held by pointer so that a Tween keeps its address when a callback starts another and the
    // vector grows.
    std::vector<std::unique_ptr<Tween>> tweens;
    int callbackDepth = 0;
    bool updating = false;
    Ease defaultEase = Ease::OutQuad;
};

TweenState& State()
{
    static TweenState state;
    static KeptReset reset;
    reset.Keep([] { Tweens::Reset(); });
    return state;
}

bool TargetMissing(const Tracked* target, const char* operation)
{
    if (target && target->IsAlive())
        return false;
    Log::Error(std::string("Tweens::") + operation + ": the target does not exist");
    return true;
}

} // namespace

Tweens::CallbackScope::CallbackScope() { ++State().callbackDepth; }

Tweens::CallbackScope::~CallbackScope()
{
    // A kill made inside another kill's completion callback goes from depth 2 to 1 and leaves the
    // list alone; the outer scope frees both tweens on reaching 0. During an update, the sweep is
    // left to Update.
    if (--State().callbackDepth == 0 && !State().updating)
        Sweep();
}

TweenHandle Tweens::Start(TweenProperty property, Handle<Tracked> target, const SceneObject* object,
                          Vector3 to, float duration)
{
    auto& tweens = State().tweens;
    // The default ease is taken here, so a later SetDefaultEase leaves this tween as it is.
    tweens.push_back(std::make_unique<Tween>(property, target, object, to, duration, State().defaultEase));
    return TweenHandle(tweens.back().get());
}

TweenHandle Tweens::MoveAnchoredX(UIRect* rect, float x, float duration)
{
    if (TargetMissing(rect, "MoveAnchoredX"))
        return {};
    return Start(TweenProperty::AnchoredX, Handle<Tracked>(rect), rect->Owner(), {x, 0}, duration);
}

TweenHandle Tweens::MoveAnchoredY(UIRect* rect, float y, float duration)
{
    if (TargetMissing(rect, "MoveAnchoredY"))
        return {};
    // The y goal travels in the x slot, where WriteTarget looks for single values.
    return Start(TweenProperty::AnchoredY, Handle<Tracked>(rect), rect->Owner(), {y, 0}, duration);
}

TweenHandle Tweens::MoveAnchored(UIRect* rect, Vector2 position, float duration)
{
    if (TargetMissing(rect, "MoveAnchored"))
        return {};
    return Start(TweenProperty::AnchoredPosition, Handle<Tracked>(rect), rect->Owner(), {position.x, position.y}, duration);
}

TweenHandle Tweens::RotateZ(SceneObject* node, float degrees, float duration)
{
    if (TargetMissing(node, "RotateZ"))
        return {};
    return Start(TweenProperty::RotationZ, Handle<Tracked>(node), node, {degrees, 0}, duration);
}

TweenHandle Tweens::ScaleTo(SceneObject* node, Vector3 scale, float duration)
{
    if (TargetMissing(node, "ScaleTo"))
        return {};
    return Start(TweenProperty::Scale, Handle<Tracked>(node), node, scale, duration);
}

TweenHandle Tweens::ScaleTo(SceneObject* node, float scale, float duration)
{
    return ScaleTo(node, Vector3{scale, scale, scale}, duration);
}

TweenHandle Tweens::Fade(Graphic* graphic, float alpha, float duration)
{
    if (TargetMissing(graphic, "Fade"))
        return {};
    return Start(TweenProperty::Alpha, Handle<Tracked>(graphic), graphic->Owner(), {alpha, 0}, duration);
}

TweenHandle Tweens::Fill(Image* image, float amount, float duration)
{
    if (TargetMissing(image, "Fill"))
        return {};
    return Start(TweenProperty::FillAmount, Handle<Tracked>(image), image->Owner(), {amount, 0}, duration);
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onStep)
{
    // Without a target, the tween is out of reach of KillTweensOf, and KillTweensOn finds it only
    // after LinkTo.
    TweenHandle handle = Start(TweenProperty::Value, {}, nullptr, {to, 0}, duration);
    // Start has just appended the tween, so it is the last one. Its start must be set here, as
    // there is no target to read it from.
    Tween* tween = State().tweens.back().get();
    tween->from_ = {from, 0};
    tween->fromSet_ = true;
    tween->onValue_ = std::move(onStep);
    return handle;
}

void Tweens::Update()
{
    TweenState& state = State();
    if (state.updating) {
        Log::Error("Tweens::Update was called from inside a tween callback; the frame loop steps tweens once per frame");
        return;
    }
    state.updating = true;
    {
        CallbackScope scope;
        long frame = Time::FrameCount();
        // Tweens started by callbacks join the list behind `count` and wait for the next frame.
        size_t count = state.tweens.size();
        for (size_t i = 0; i < count; ++i) {
            Tween* tween = state.tweens[i].get();
            if (tween->IsAlive() && tween->createdFrame_ != frame)
                tween->Advance(FrameDelta(tween->timeBase_));
        }
    }
    state.updating = false;
    // The depth is still above 0 when Update was called from a callback of a kill made outside any
    // update; that kill's scope then sweeps.
    if (state.callbackDepth == 0)
        Sweep();
}

void Tweens::Sweep()
{
    std::erase_if(State().tweens, [](const std::unique_ptr<Tween>& tween) { return !tween->IsAlive(); });
}

int Tweens::KillTweensOf(const Tracked* target, TweenEnd end)
{
    if (!target)
        return 0;
    CallbackScope scope;
    // Collected first, because a callback run by End may start a tween, and the growing vector
    // would invalidate the iterators of a loop over it. A tween that an earlier callback has
    // already ended still counts in the result, though End does nothing for it.
    std::vector<Tween*> matching;
    for (auto& tween : State().tweens)
        if (tween->IsAlive() && tween->target_.Get() == target)
            matching.push_back(tween.get());
    // The list cannot shrink inside the scope, so the pointers stay valid.
    for (Tween* tween : matching)
        tween->End(end);
    return static_cast<int>(matching.size());
}

int Tweens::KillTweensOn(const SceneObject* object, TweenEnd end)
{
    if (!object)
        return 0;
    CallbackScope scope;
    std::vector<Tween*> matching;
    // targetObject_ is a bare address, compared but not followed. The TargetAlive test keeps a
    // tween of a destroyed object from matching a new object at the same address.
    for (auto& tween : State().tweens)
        if (tween->IsAlive() && tween->TargetAlive() && tween->targetObject_ == object)
            matching.push_back(tween.get());
    for (Tween* tween : matching)
        tween->End(end);
    return static_cast<int>(matching.size());
}

bool Tweens::IsTweening(const Tracked* target)
{
    if (!target)
        return false;
    for (auto& tween : State().tweens)
        if (tween->IsAlive() && tween->target_.Get() == target)
            return true;
    return false;
}

int Tweens::ActiveCount()
{
    return static_cast<int>(std::count_if(State().tweens.begin(), State().tweens.end(),
                                          [](const std::unique_ptr<Tween>& tween) { return tween->IsAlive(); }));
}

FrameNeed Tweens::Need()
{
    FrameNeed need = FrameNeed::None();
    for (const std::unique_ptr<Tween>& tween : State().tweens) {
        if (tween->IsAlive() && !tween->Paused())
            need = need.Sooner(tween->Need());
        if (need.IsNow())
            break;
    }
    return need;
}

Ease Tweens::DefaultEase() { return State().defaultEase; }

void Tweens::SetDefaultEase(Ease ease) { State().defaultEase = ease; }

void Tweens::Reset()
{
    TweenState& state = State();
    for (auto& tween : state.tweens)
        tween->Discard();
    state.defaultEase = Ease::OutQuad;
    // With a scope open the list must stay, but its tweens are already marked, so they are not
    // stepped again and the next sweep frees them.
    if (state.callbackDepth == 0)
        state.tweens.clear();
}

} // namespace engine
