#pragma once
// The living part of one offering slot: the scene object shown while the slot
// burns (a candle's flame and glow, or the incense's smoke) and its motion.
// Flames ("Flame") sway and breathe and their glow ("Glow") pulses on slow,
// unrelated periods, so the flicker stays soft and never looks mechanical;
// every particle system below the object emits smoke whose sideways drift
// swings back and forth like a draught, and the drawn strands of smoke
// ("Wisps") lean slowly with it. The motion runs only while the object
// is shown, so a hidden screen or an idle slot costs nothing per frame.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/TweenHandle.h"
#include "engine/ui/Image.h"

#include <vector>

class OfferingLight {
public:
    // Flame, glow, strands and smoke move this many times a second, together:
    // the eye sees no more in a small flame, and the loop rests in between.
    static constexpr float FrameRate = 10;
    // The strands' slow lean (a turned picture, dear to draw): a third of that, on the same beat.
    static constexpr float SlowFrameRate = FrameRate / 3;
    static constexpr float FlickerSeconds = 0.45f;  // one breath of the flame, each way
    static constexpr float SwaySeconds = 1.3f;      // the flame leaning from one side to the other
    static constexpr float SwayDegrees = 2.5f;
    static constexpr float GlowSeconds = 0.7f;
    static constexpr float GlowLowAlpha = 0.7f;
    // The glow's alpha and the strands' lean on a few values, each picture
    // (a tinted glow, a turned strand) then prepared once and copied after.
    static constexpr float GlowAlphaStep = 0.05f;
    static constexpr float LeanStepDegrees = 0.75f;
    static constexpr float DriftSeconds = 3.8f;     // the draught turning from one side to the other
    static constexpr float LeanDegrees = 3;         // the strands' lean with the draught
    static constexpr float DriftStrength = 14;      // sideways pull on the smoke, units per second squared
    static constexpr float PrewarmSeconds = 4;      // smoke already under way when it is shown
    static constexpr float PrewarmStep = 0.1f;

    OfferingLight() = default;
    // `pace` stretches every period, so neighbouring slots do not flicker in step.
    OfferingLight(engine::SceneObject* object, float pace);

    // Shows the object and sets it moving, or stops and hides it; false when it
    // already was so (or there is no object), so callers learn of real changes.
    bool SetBurning(bool burning);

private:
    void Start();
    void Stop();

    engine::Handle<engine::SceneObject> object;
    engine::Handle<engine::SceneObject> flame;
    engine::Handle<engine::Image> glow;
    engine::Handle<engine::SceneObject> wisps;
    std::vector<engine::Handle<engine::ParticleSystem>> smoke;
    std::vector<engine::TweenHandle> tweens;
    float pace = 1;
    engine::Vector3 flameScale{1, 1, 1};   // the flame's rest pose, restored when it goes out
    engine::Vector3 flameAngles{0, 0, 0};
    float glowAlpha = 1;
    engine::Vector3 wispsAngles{0, 0, 0};
};
