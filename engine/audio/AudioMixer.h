#pragma once
// Our own small mixer: a list of voices summed into one interleaved stereo
// float stream. A voice is either an audio player's channel (kept until its
// player goes) or a one-shot (dropped when its clip ends), so one-shots overlap
// freely and never disturb a player. Positions are kept in frames as doubles,
// so pitch and seeking are exact and a stepped clock gives repeatable results.
//
// The main thread edits voices and the output (device callback thread or the
// null device's frame step) mixes them; one mutex guards both, held only for
// the length of an edit or of one mixed block. A streamed clip is decoded in
// that block, a few thousand frames at a time; its reader is opened by the
// thread that puts the clip on the voice, outside the lock.
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipReader.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

using VoiceId = std::uint32_t; // 0 names no voice

struct VoiceState {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;               // frames into the clip
    float pitch = 1;                   // playback speed, 0..3
    float volume = 1;                  // 0..1
    bool loop = false;
    bool playing = false;
    bool paused = false;
    bool oneShot = false;
    std::int64_t firstMixedFrame = -1; // mixer frame at which the current play first sounded
};

class AudioMixer {
public:
    static constexpr float MaxPitch = 3;

    // A player's channel: no clip, stopped.
    VoiceId CreateVoice();
    void DestroyVoice(VoiceId id);
    // Starts `clip` from its beginning on a voice of its own that goes when the clip ends.
    VoiceId PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume);

    // Puts a clip on the voice; stops it and rewinds to 0.
    void SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip);
    // Plays from the current position (0 after Stop or after the end of the clip).
    void Play(VoiceId id);
    void Pause(VoiceId id);
    void UnPause(VoiceId id);
    void Stop(VoiceId id);
    // Frames into the clip; clamped to the clip.
    void SetPosition(VoiceId id, double frames);
    double Position(VoiceId id) const;
    void SetLoop(VoiceId id, bool loop);
    void SetPitch(VoiceId id, float pitch);
    void SetVolume(VoiceId id, float volume);
    bool IsPlaying(VoiceId id) const;
    std::optional<VoiceState> State(VoiceId id) const;

    // One-shots sounding now.
    int OneShotCount() const;
    void StopAllOneShots();

    // Writes `frames` mixed frames (interleaved stereo) to `out`, replacing what is there.
    void Mix(float* out, int frames);
    // Frames mixed since the process started.
    std::int64_t FramesMixed() const;

private:
    struct Voice {
        VoiceId id = 0;
        VoiceState state;
        std::unique_ptr<ClipReader> reader; // a streamed clip's decoding, this voice's own
    };
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    static bool CanMix(const Voice& voice);
    static void MixVoice(Voice& voice, float* out, int frames, std::int64_t blockStart);

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    std::int64_t framesMixed_ = 0;
};

} // namespace engine
