/*
 * Runs the motion of one offering slot's scene object. Construction finds the parts below the node
 * and remembers their rest pose. SetBurning compares the wanted state with the object's own active
 * flag, and on a change shows it and calls Start, or hides it and calls Stop. Start builds endless
 * yoyo tweens around the remembered pose and keeps their handles in `tweens`; Stop kills them
 * through those handles and puts the pose back, so the next Start begins from rest.
 */
#include "app/screens/pray/OfferingLight.h"

#include "engine/time/Tweens.h"

namespace {

// Depth first, with the node itself included, so a system sitting directly on the slot's object is
// found too.
void CollectParticles(engine::SceneObject& node, std::vector<engine::Handle<engine::ParticleSystem>>& into)
{
    if (auto* particles = node.GetComponent<engine::ParticleSystem>())
        into.emplace_back(particles);
    for (const auto& child : node.Children())
        CollectParticles(*child, into);
}

} // namespace

OfferingLight::OfferingLight(engine::SceneObject* node, float _pace) : object(node), pace(_pace)
{
    // With no node the handles stay empty and SetBurning answers false.
    if (!node)
        return;
    // The rest pose is read here, before a tween has moved the flame; Start scales and turns
    // relative to it, so repeated lightings don't add up.
    if (engine::SceneObject* found = node->FindInDescendants("Flame")) {
        flame = found;
        flameScale = found->LocalScale();
        flameAngles = found->LocalEulerAngles();
    }
    if (engine::SceneObject* found = node->FindInDescendants("Glow"); found && found->GetComponent<engine::Image>()) {
        glow = found->GetComponent<engine::Image>();
        glowAlpha = glow->GetColor().a;
    }
    if (engine::SceneObject* found = node->FindInDescendants("Wisps")) {
        wisps = found;
        wispsAngles = found->LocalEulerAngles();
    }
    CollectParticles(*node, smoke);
    // Each emitter its own stream of puffs, the same on every run.
    for (size_t i = 0; i < smoke.size(); ++i) {
        // At pace 1 the first two emitters get seeds 1109 and 2118.
        smoke[i]->SetSeed(std::uint32_t(1009 * (i + 1) + unsigned(pace * 100)));
        smoke[i]->Settings().frameRate = FrameRate;
    }
}

bool OfferingLight::SetBurning(bool burning)
{
    engine::SceneObject* node = object.Get();
    // The active flag is the only record of the state, which makes a call on each update cheap: no
    // tween is built twice.
    if (!node || node->ActiveSelf() == burning)
        return false;
    node->SetActive(burning);
    if (burning)
        Start();
    else
        Stop();
    return true;
}

void OfferingLight::Start()
{
    using engine::LoopMode;
    using engine::Tweens;
    const auto breathe = engine::Ease::InOutSine;
    if (engine::SceneObject* node = flame.Get()) {
        // Taller goes with narrower and lower with wider: the height swings between 0.95 and 1.08
        // of its rest value.
        const engine::Vector3 tall{flameScale.x * 0.94f, flameScale.y * 1.08f, flameScale.z};
        const engine::Vector3 low{flameScale.x * 1.03f, flameScale.y * 0.95f, flameScale.z};
        tweens.push_back(Tweens::ScaleTo(node, tall, FlickerSeconds * pace).From(low).SetEase(breathe).SetLoops(-1, LoopMode::Yoyo)
                             .SetFrameRate(FrameRate));
        // Swings 2.5 degrees to either side of the rest angle, not of the current one.
        tweens.push_back(Tweens::RotateZ(node, flameAngles.z + SwayDegrees, SwaySeconds * pace)
                             .From(flameAngles.z - SwayDegrees)
                             .SetEase(breathe)
                             .SetLoops(-1, LoopMode::Yoyo)
                             .SetFrameRate(FrameRate));
    }
    if (engine::Image* image = glow.Get())
        tweens.push_back(Tweens::Fade(image, glowAlpha * GlowLowAlpha, GlowSeconds * pace)
                             .From(glowAlpha)
                             .SetEase(breathe)
                             .SetLoops(-1, LoopMode::Yoyo)
                             .SetFrameRate(FrameRate)
                             .SetValueStep(GlowAlphaStep));
    if (engine::SceneObject* node = wisps.Get())
        // Leaning with the drift below: a turn to the left first, while the pull is to the left.
        tweens.push_back(Tweens::RotateZ(node, wispsAngles.z - LeanDegrees, DriftSeconds * pace)
                             .From(wispsAngles.z + LeanDegrees)
                             .SetEase(breathe)
                             .SetLoops(-1, LoopMode::Yoyo)
                             .SetFrameRate(SlowFrameRate)
                             .SetValueStep(LeanStepDegrees));
    if (smoke.empty())
        return;
    for (auto& particles : smoke) {
        if (!particles)
            continue;
        // Prewarming takes about forty steps of 0.1 s, before the drift tween below exists.
        particles->Play();
        // Already rising when it comes into view, as incense that was lit a while ago.
        for (float run = 0; run < PrewarmSeconds; run += PrewarmStep)
            particles->Simulate(PrewarmStep);
    }
    // The callback owns a copy of the handles instead of capturing `this`, since PrayPanel assigns
    // its lights from temporaries and the tween must not depend on the address of one.
    auto emitters = smoke;
    // Same period, easing and starting side as the strands' lean, which keeps smoke and strands
    // together.
    tweens.push_back(Tweens::Value(-DriftStrength, DriftStrength, DriftSeconds * pace, [emitters](float drift) {
                         for (auto& particles : emitters)
                             if (particles)
                                 particles->Settings().gravity.x = drift;
                     })
                         .SetEase(breathe)
                         .SetLoops(-1, LoopMode::Yoyo)
                         .SetFrameRate(FrameRate)
                         .LinkTo(object.Get()));
}

void OfferingLight::Stop()
{
    // Killed before the pose is restored, or a running tween could overwrite it.
    for (auto& tween : tweens)
        tween.Kill();
    tweens.clear();
    if (engine::SceneObject* node = flame.Get()) {
        node->SetLocalScale(flameScale);
        node->SetLocalEulerAngles(flameAngles);
    }
    if (engine::SceneObject* node = wisps.Get())
        node->SetLocalEulerAngles(wispsAngles);
    if (engine::Image* image = glow.Get()) {
        // Only the alpha goes back; the tint stays as the image has it.
        engine::Color color = image->GetColor();
        color.a = glowAlpha;
        image->SetColor(color);
    }
    for (auto& particles : smoke) {
        if (!particles)
            continue;
        particles->Stop();
        // Drops the puffs still in the air, so old smoke doesn't show at the next lighting.
        particles->Clear();
        particles->Settings().gravity.x = 0;
    }
}
