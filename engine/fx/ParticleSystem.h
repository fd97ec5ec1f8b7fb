#pragma once
// A small particle emitter drawn as sprites: particles are born at the node's
// origin (a burst at the start of play and a steady rate while emitting), fly
// out in a cone with gravity, fade and shrink over their life, and are drawn
// with the start colour as tinted quads of a sprite (or plain squares).
// Particles live in the node's own space, so moving the node moves them.
// The simulation steps on game time from Update; a fixed seed per system makes
// runs repeatable.
#include "engine/render/Texture.h"
#include "engine/time/FrameNeed.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace engine {

struct ParticleSettings {
    float duration = 1;            // seconds of emission per cycle
    bool looping = false;          // start a new cycle when one ends
    float startLifetime = 0.6f;    // seconds
    float startSpeed = 200;        // units per second
    float startSize = 16;          // units
    float endSizeScale = 0.4f;     // size at the end of life relative to the start
    float rate = 20;               // particles per second while emitting
    int burst = 10;                // particles at the start of each cycle
    int maxParticles = 200;
    Vector2 gravity{0, -300};      // units per second squared
    float spreadDegrees = 360;     // cone around straight up; 360 is every direction
    bool playOnAwake = false;
    float frameRate = 0;           // steps a second on the game clock's shared grid (PacedStep); 0: every frame
};

class ParticleSystem : public Graphic {
public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color;
    };

    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }
    Color StartColor() const { return GetColor(); }
    // Colour of particles born from now on.
    void SetStartColor(Color color) { SetColor(color); }
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }

    // Starts emitting from the beginning of a cycle.
    void Play();
    // Stops emitting; living particles play out.
    void Stop();
    // Removes every living particle.
    void Clear();
    bool IsPlaying() const { return playing_; }
    // While playing or while particles are still in the air: every frame, or
    // at the next step of its frame rate.
    FrameNeed Need() const;
    int ParticleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    // Advances by `seconds` of game time (Update passes the frame's).
    void Simulate(float seconds);

    void Awake() override;
    void Update() override;
    bool HitTest(Vector2) const override { return false; }
    void Draw(DrawList& list) const override;

private:
    void Emit(int count);

    ParticleSettings settings_;
    std::shared_ptr<Sprite> sprite_;
    std::vector<Particle> particles_;
    std::minstd_rand random_{12345};
    bool playing_ = false;
    float cycleTime_ = 0;          // seconds into the current cycle
    float owed_ = 0;               // fractional particles owed by the rate
    float unstepped_ = 0;          // game seconds not yet simulated (paced systems)
    long long shownStep_ = -1;     // the step last simulated (paced systems)
};

} // namespace engine
