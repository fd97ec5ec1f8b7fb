/*
 * Ties one pooled scene object to a run of its particle systems. A constructor takes the object
 * from GamePoolManager and plays at once; both PlayParticleState overloads end in Play, which
 * moves the object and then starts or stops its systems. The position doubles as the pool's
 * signal: away from Common::HidePos the object counts as taken, and the parking calls in
 * OnTimeDone and StopParticle give it back.
 */
#include "app/resources/Effect.h"

#include "app/core/Common.h"
#include "app/resources/GamePoolManager.h"
#include "engine/time/Timers.h"

namespace {

// The particle systems of `object` and of its active descendants, parents first.
void Collect(engine::SceneObject& object, std::vector<engine::Handle<engine::ParticleSystem>>& out)
{
    for (auto& component : object.Components())
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(component.get()); system && system->IsAlive())
            out.emplace_back(system);
    // An inactive child cuts off its whole subtree; the root's own active state is not checked.
    for (auto& child : object.Children())
        if (child->ActiveSelf())
            Collect(*child, out);
}

} // namespace

Effect::Effect(EffectPoolType _effectPoolType, engine::Vector3 _pos, float _durTime)
{
    // The pool still regards this object as free until it is moved, so it is played, and thereby
    // moved, straight away.
    effectTrans = GamePoolManager::Instance().GetEffectObjByType(_effectPoolType);
    PlayParticleState(true, _pos, _durTime);
}

Effect::Effect(EffectPoolType _effectPoolType, engine::Vector3 _pos, float _durTime, engine::Color _color)
{
    effectTrans = GamePoolManager::Instance().GetEffectObjByType(_effectPoolType);
    PlayParticleState(true, _pos, _durTime, _color);
}

void Effect::PlayParticleState(bool _state, engine::Vector3 _pos, float _durTime)
{
    Play(_state, _pos, _durTime, std::nullopt);
}

void Effect::PlayParticleState(bool _state, engine::Vector3 _pos, float _durTime, engine::Color _color)
{
    Play(_state, _pos, _durTime, _color);
}

void Effect::CollectParticles()
{
    particles.clear();
    if (engine::SceneObject* object = effectTrans.Get())
        Collect(*object, particles);
    particlesKnown = true;
}

void Effect::Play(bool _state, engine::Vector3 _pos, float _durTime, std::optional<engine::Color> _color)
{
    engine::SceneObject* object = effectTrans.Get();
    if (!object)
        return; // no effect object of this type could be had (logged by the pools)
    // The hierarchy is walked on the first play only; systems added later are not seen until
    // Dispose resets the flag.
    if (!particlesKnown)
        CollectParticles();
    // Stopping moves the object too, which is how it gets parked.
    object->SetWorldPosition(_pos);
    for (auto& handle : particles) {
        engine::ParticleSystem* system = handle.Get();
        if (!system)
            continue;
        if (_color)
            system->SetStartColor(*_color);
        // Stopping and clearing first lets a replay start without particles from the previous run.
        system->Stop();
        system->Clear();
        if (!_state)
            continue;
        isPlaying = true;
        system->Play();
        if (_durTime > 0 || _color) {
            // The callback holds a handle instead of `this`, so it does nothing if the Effect is
            // gone by then.
            engine::Handle<Effect> self(this);
            timer = engine::Timers::Register(_durTime, [self] {
                if (Effect* effect = self.Get())
                    effect->OnTimeDone();
            });
        }
    }
}

void Effect::OnTimeDone()
{
    isPlaying = false;
    if (timer) {
        timer->Cancel();
        timer.reset();
    }
    if (effectTrans)
        PlayParticleState(false, Common::HidePos, -1);
}

void Effect::StopParticle()
{
    // Once parked, the object may already serve another Effect, so one that is not playing must
    // not move it.
    if (!isPlaying)
        return;
    isPlaying = false;
    if (effectTrans)
        PlayParticleState(false, Common::HidePos, -1);
}

void Effect::Dispose()
{
    if (timer) {
        timer->Cancel();
        timer.reset();
    }
    particles.clear();
    particlesKnown = false;
    isPlaying = false;
}
