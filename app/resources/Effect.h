#pragma once
// One played particle effect: takes a free effect object of its type from the
// pools, moves it to a position, plays every particle system on it (optionally
// tinted) and parks it at Common::HidePos again when its time is up, which
// frees the object for the next effect of its type. Timers run on game time.
#include "app/resources/EffectPoolType.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/TimerHandle.h"

#include <optional>
#include <vector>

class Effect : public engine::Tracked {
public:
    Effect(EffectPoolType _effectPoolType, engine::Vector3 _pos, float _durTime);
    Effect(EffectPoolType _effectPoolType, engine::Vector3 _pos, float _durTime, engine::Color _color);

    // (Re)plays the effect at `_pos` for `_durTime` seconds (none when <= 0), or stops it.
    void PlayParticleState(bool _state, engine::Vector3 _pos, float _durTime);
    // The same with every particle system's start colour set first; the timer is
    // registered whatever `_durTime` is.
    void PlayParticleState(bool _state, engine::Vector3 _pos, float _durTime, engine::Color _color);
    // Stops a playing effect and parks it.
    void StopParticle();
    // Cancels the timer and forgets the particle systems; the object stays where it is.
    void Dispose();

    bool IsPlaying() const { return isPlaying; }
    engine::SceneObject* EffectObject() const { return effectTrans.Get(); }

private:
    void CollectParticles();
    void Play(bool _state, engine::Vector3 _pos, float _durTime, std::optional<engine::Color> _color);
    void OnTimeDone();

    engine::Handle<engine::SceneObject> effectTrans;
    std::vector<engine::Handle<engine::ParticleSystem>> particles;
    bool particlesKnown = false;
    std::optional<engine::TimerHandle> timer;
    bool isPlaying = false;
};
