#pragma once
// The tween manager: starts tweens on UI rectangles, nodes, graphics and plain
// values, and steps all of them once per frame (Tweens::Update, after the
// component walk). Each tween runs on game time unless set to unscaled time.
//
// Two decisions shape it. Targets are held through weak handles, so a tween
// whose target is destroyed goes away silently, without callbacks. And the list
// is never shortened while callbacks may run: a callback may start, kill or
// complete tweens (its own included); finished tweens are dropped after the step.
// A tween is first stepped in the frame after the one that created it, so what
// is drawn in its first frame is its start.
#include "engine/core/Math.h"
#include "engine/time/FrameNeed.h"
#include "engine/time/TweenHandle.h"

#include <functional>

namespace engine {

class Graphic;
class Image;
class SceneObject;
class UIRect;

class Tweens {
public:
    // Target gone or missing: an error is logged and the handle is empty.
    static TweenHandle MoveAnchoredX(UIRect* rect, float x, float duration);
    static TweenHandle MoveAnchoredY(UIRect* rect, float y, float duration);
    static TweenHandle MoveAnchored(UIRect* rect, Vector2 position, float duration);
    // Local Euler z in degrees, interpolated plainly (−8 to 30 turns through 0).
    static TweenHandle RotateZ(SceneObject* node, float degrees, float duration);
    static TweenHandle ScaleTo(SceneObject* node, Vector3 scale, float duration);
    static TweenHandle ScaleTo(SceneObject* node, float scale, float duration);
    // Alpha of an Image's or a Text's colour.
    static TweenHandle Fade(Graphic* graphic, float alpha, float duration);
    static TweenHandle Fill(Image* image, float amount, float duration);
    // A float from `from` to `to`, handed to `onStep` after every step.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onStep);

    // One frame for every tween, each by its own clock's frame duration.
    static void Update();

    // Tweens whose target is exactly `target` (a UIRect, SceneObject, Graphic...).
    static int KillTweensOf(const Tracked* target, TweenEnd end = TweenEnd::Stop);
    // Tweens on `object` itself or on any of its components, and value tweens linked to it.
    static int KillTweensOn(const SceneObject* object, TweenEnd end = TweenEnd::Stop);
    static bool IsTweening(const Tracked* target);
    // Tweens not yet finished or killed.
    static int ActiveCount();
    // Every frame while any tween runs unpaused.
    static FrameNeed Need();

    // The ease of tweens started from now on; OutQuad unless set.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    // Drops every tween without callbacks and restores the default ease.
    static void Reset();

private:
    friend class TweenHandle;
    // While one is open, finished tweens stay in the list (their callbacks may be running).
    struct CallbackScope {
        CallbackScope();
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };
    static TweenHandle Start(TweenProperty property, Handle<Tracked> target, const SceneObject* object,
                             Vector3 to, float duration);
    static void Sweep();
};

} // namespace engine
