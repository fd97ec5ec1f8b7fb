/*
 * Update feeds game time to Simulate, either every frame or gathered into steps, and Simulate ages
 * and moves the particles, drops the expired ones and has Emit add new ones. Play and Stop only
 * switch emission, so particles already in the air go on until their lifetime ends. Need tells
 * when the next frame is wanted, on the same step grid as Update. Draw derives size and fading
 * from each particle's age and changes nothing.
 */
#include "engine/fx/ParticleSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/render/DrawList.h"
#include "engine/time/BusyComponents.h"
#include "engine/time/PacedStep.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

ParticleSystem::ParticleSystem()
{
    SetColor(Color::White());
    SetRaycastTarget(false);
    BusyComponents<ParticleSystem>::Join(this);
}

ParticleSystem::~ParticleSystem() { BusyComponents<ParticleSystem>::Leave(this); }

void ParticleSystem::Awake()
{
    if (settings_.playOnAwake)
        Play();
}

void ParticleSystem::Play()
{
    playing_ = true;
    cycleTime_ = 0;
    owed_ = 0;
    // The first burst comes at once, without waiting for an Update; particles from an earlier play
    // are kept and count towards maxParticles.
    Emit(settings_.burst);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count)
{
    std::uniform_real_distribution<float> unit(0, 1);
    const float spread = std::clamp(settings_.spreadDegrees, 0.0f, 360.0f) * 3.14159265f / 180.0f;
    // Particles beyond maxParticles are dropped, not made up for later.
    for (int i = 0; i < count && int(particles_.size()) < settings_.maxParticles; ++i) {
        // A spread of 90 gives angles from -45 to 45 degrees. Zero is straight up, which is why
        // sine goes to x and cosine to y below.
        float angle = (unit(random_) - 0.5f) * spread; // from straight up
        float speed = settings_.startSpeed * (0.6f + 0.4f * unit(random_));
        Particle particle;
        particle.velocity = {std::sin(angle) * speed, std::cos(angle) * speed};
        // Lifetime varies from 80 to 120 percent of the setting; the floor keeps it above zero, as
        // Draw divides by it.
        particle.lifetime = std::max(0.01f, settings_.startLifetime * (0.8f + 0.4f * unit(random_)));
        particle.size = settings_.startSize * (0.7f + 0.6f * unit(random_));
        particle.color = GetColor();
        particles_.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds)
{
    if (seconds <= 0)
        return;
    // Living particles move before new ones are born, so a newborn is first drawn at the origin
    // with age 0.
    for (auto& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity + settings_.gravity * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_)
        return;
    float emitting = seconds;
    cycleTime_ += seconds;
    if (cycleTime_ >= settings_.duration) {
        // Only the part of the step before the cycle's end counts: at 0.9 s of a 1 s cycle, a step
        // of 0.3 s emits for 0.1 s.
        emitting -= cycleTime_ - settings_.duration;
        if (settings_.looping) {
            // The lower bound keeps fmod from dividing by a zero duration, which would give NaN.
            cycleTime_ = std::fmod(cycleTime_, std::max(settings_.duration, 0.001f));
            Emit(settings_.burst);
        } else {
            playing_ = false;
        }
    }
    // The small allowance keeps float frame steps (ten of 0.03 s) from falling a particle short.
    owed_ += settings_.rate * std::max(0.0f, emitting);
    // At rate 20, a step of 0.03 s owes 0.6 and emits none; the next brings it to 1.2, emits one
    // and carries 0.2 over.
    int whole = int(owed_ + 1e-4f);
    owed_ -= float(whole);
    Emit(whole);
}

void ParticleSystem::Update()
{
    if (settings_.frameRate <= 0) {
        Simulate(Time::DeltaTime());
        return;
    }
    // The particles move once a step, by all the time since the last one.
    unstepped_ += Time::DeltaTime();
    const long long step = PacedStep::At(Time::GameTime(), settings_.frameRate).index;
    if (step == shownStep_)
        return;
    shownStep_ = step;
    // The exchange empties the store as it is handed over, so no frame's time is simulated twice
    // or lost.
    Simulate(std::exchange(unstepped_, 0.0f));
}

FrameNeed ParticleSystem::Need() const
{
    // A stopped system still needs frames until its last particle has expired.
    if (!playing_ && particles_.empty())
        return FrameNeed::None();
    if (settings_.frameRate <= 0)
        return FrameNeed::Now();
    return FrameNeed::OnClock(PacedStep::At(Time::GameTime(), settings_.frameRate).untilNext, Time::TimeScale());
}

void ParticleSystem::Draw(DrawList& list) const
{
    const SceneObject* owner = Owner();
    if (!owner || particles_.empty())
        return;
    Affine2D world = owner->WorldMatrix();
    std::shared_ptr<Texture> texture = sprite_ ? sprite_->texture : nullptr;
    Vector2 uvTopLeft{0, 0}, uvBottomRight{1, 1};
    // Without a texture of real size the full 0 to 1 range stays, which also avoids dividing by
    // zero.
    if (sprite_ && texture && texture->Width() > 0 && texture->Height() > 0) {
        float w = float(texture->Width()), h = float(texture->Height());
        uvTopLeft = {sprite_->rect.xMin / w, sprite_->rect.yMin / h};
        uvBottomRight = {(sprite_->rect.xMin + sprite_->rect.width) / w, (sprite_->rect.yMin + sprite_->rect.height) / h};
    }
    for (const auto& particle : particles_) {
        float life = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        // With size 16 and endSizeScale 0.4, a particle halfway through its life has a half-width
        // of 5.6 and half its starting alpha.
        float half = 0.5f * particle.size * (1 + (settings_.endSizeScale - 1) * life);
        Color color = particle.color;
        color.a *= 1 - life;
        Vector2 p = particle.position;
        Vector2 corners[4] = {world.Apply({p.x - half, p.y - half}), world.Apply({p.x - half, p.y + half}),
                              world.Apply({p.x + half, p.y + half}), world.Apply({p.x + half, p.y - half})};
        list.AddQuad(texture, corners, uvTopLeft, uvBottomRight, color);
    }
}

} // namespace engine
