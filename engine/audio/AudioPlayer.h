#pragma once
// A scene component that plays one clip at a time on its own mixer voice:
// play, pause, stop, position in seconds or frames, loop, pitch and volume.
// One-shots (PlayOneShot, PlayClipAtPoint) sound on voices of their own, so
// they overlap freely and leave the player's clip and position alone.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

namespace engine {

class AudioPlayer : public Component {
public:
    AudioPlayer();
    ~AudioPlayer() override;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Stops the player and rewinds it.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // Plays from the current position; a stopped or finished player starts at 0.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;

    // Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);
    // Frames into the clip.
    std::int64_t TimeSamples() const;
    void SetTimeSamples(std::int64_t frames);

    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // The player's mixer voice (for inspection).
    VoiceId Voice() const { return voice_; }

    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Plays `clip` once on an emitter of its own that goes when the clip ends.
    // Output is two-channel, so the position does not change how it sounds.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3 position, float volume = 1);

    void Awake() override;
    void OnDestroy() override;

private:
    void Announce(AudioEventType type) const;

    std::shared_ptr<AudioClip> clip_;
    VoiceId voice_ = 0;
    bool loop_ = false;
    float pitch_ = 1;
    float volume_ = 1;
    bool playOnAwake_ = false;
};

} // namespace engine
