/*
 * Drives one voice of the shared mixer through the id in voice_, taken in the constructor and
 * given back by OnDestroy or the destructor. Clip, loop, pitch and volume are also kept here, so
 * getters and events read them without asking the mixer. Play, Pause, UnPause and Stop change the
 * voice first and announce afterwards, so listeners find the mixer already in its new state.
 */
#include "engine/audio/AudioPlayer.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioPlayer::AudioPlayer()
{
    AudioSystem::EnsureOpen();
    voice_ = AudioSystem::Mixer().CreateVoice();
}

AudioPlayer::~AudioPlayer()
{
    // OnDestroy zeroes voice_, so the voice is not destroyed a second time here.
    if (voice_)
        AudioSystem::Mixer().DestroyVoice(voice_);
}

void AudioPlayer::Awake()
{
    if (playOnAwake_ && clip_)
        Play();
}

void AudioPlayer::OnDestroy()
{
    AudioSystem::Mixer().DestroyVoice(voice_);
    voice_ = 0;
}

void AudioPlayer::Announce(AudioEventType type) const
{
    AudioEvent event;
    event.type = type;
    event.clip = clip_;
    event.voice = voice_;
    event.volume = volume_;
    event.pitch = pitch_;
    event.loop = loop_;
    // Read after the mixer call, so it is the position the change left behind.
    event.position = AudioSystem::Mixer().Position(voice_);
    AudioSystem::Notify(event);
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip)
{
    clip_ = std::move(clip);
    AudioSystem::Mixer().SetClip(voice_, clip_);
}

void AudioPlayer::Play()
{
    if (!clip_ || !voice_)
        return;
    AudioSystem::Mixer().Play(voice_);
    Announce(AudioEventType::Play);
}

void AudioPlayer::Pause()
{
    if (!IsPlaying())
        return;
    AudioSystem::Mixer().Pause(voice_);
    Announce(AudioEventType::Pause);
}

void AudioPlayer::UnPause()
{
    // Only a paused voice resumes; on a stopped one nothing starts and nothing is announced.
    auto state = AudioSystem::Mixer().State(voice_);
    if (!state || !state->paused)
        return;
    AudioSystem::Mixer().UnPause(voice_);
    Announce(AudioEventType::UnPause);
}

void AudioPlayer::Stop()
{
    if (!voice_)
        return;
    AudioSystem::Mixer().Stop(voice_);
    Announce(AudioEventType::Stop);
}

bool AudioPlayer::IsPlaying() const { return voice_ && AudioSystem::Mixer().IsPlaying(voice_); }

float AudioPlayer::Time() const { return float(AudioSystem::Mixer().Position(voice_) / AudioClip::Frequency); }

void AudioPlayer::SetTime(float seconds)
{
    // Widened to double before scaling; at 48000 frames a second, 0.5 becomes frame 24000.
    AudioSystem::Mixer().SetPosition(voice_, double(seconds) * AudioClip::Frequency);
}

std::int64_t AudioPlayer::TimeSamples() const
{
    // Rounds down to the frame being played: 959.7 gives 959.
    return std::int64_t(std::floor(AudioSystem::Mixer().Position(voice_)));
}

void AudioPlayer::SetTimeSamples(std::int64_t frames) { AudioSystem::Mixer().SetPosition(voice_, double(frames)); }

void AudioPlayer::SetLoop(bool loop)
{
    loop_ = loop;
    AudioSystem::Mixer().SetLoop(voice_, loop);
}

void AudioPlayer::SetPitch(float pitch)
{
    // std::clamp would let NaN through, so non-finite values become 1 first; 5 becomes 3.
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, AudioMixer::MaxPitch) : 1.0f;
    AudioSystem::Mixer().SetPitch(voice_, pitch_);
}

void AudioPlayer::SetVolume(float volume)
{
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    AudioSystem::Mixer().SetVolume(voice_, volume_);
}

void AudioPlayer::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale)
{
    // The product is fixed at the start: volume 0.5 with scale 0.5 sounds at 0.25.
    AudioSystem::PlayOneShot(std::move(clip), volume_ * volumeScale);
}

void AudioPlayer::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, Vector3, float volume)
{
    AudioSystem::PlayOneShot(std::move(clip), volume);
}

} // namespace engine
