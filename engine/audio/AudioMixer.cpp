#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// The caller must hold mutex_ and use the pointer only under that lock, since adding or removing
// voices can invalidate it.
AudioMixer::Voice* AudioMixer::Find(VoiceId id)
{
    for (auto& voice : voices_)
        if (voice.id == id)
            return &voice;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const
{
    for (const auto& voice : voices_)
        if (voice.id == id)
            return &voice;
    return nullptr;
}

VoiceId AudioMixer::CreateVoice()
{
    std::lock_guard lock(mutex_);
    Voice voice;
    voice.id = nextId_++;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void AudioMixer::DestroyVoice(VoiceId id)
{
    Voice last; // released outside the lock
    std::lock_guard lock(mutex_);
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end())
        return;
    last = std::move(*it);
    voices_.erase(it);
}

VoiceId AudioMixer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume)
{
    if (!clip || clip->Samples() == 0)
        return 0;
    Voice voice;
    voice.reader = clip->OpenReader();
    std::lock_guard lock(mutex_);
    voice.id = nextId_++;
    voice.state.clip = std::move(clip);
    voice.state.volume = std::clamp(volume, 0.0f, 1.0f);
    voice.state.playing = true;
    voice.state.oneShot = true;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void AudioMixer::SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip)
{
    std::unique_ptr<ClipReader> reader = clip ? clip->OpenReader() : nullptr;
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id)) {
        // The old clip and its reader are released after the lock.
        std::swap(voice->state.clip, clip);
        std::swap(voice->reader, reader);
        voice->state.playing = voice->state.paused = false;
        voice->state.position = 0;
        voice->state.firstMixedFrame = -1;
    }
}

// The position is kept: after Pause this resumes, after Stop it starts at 0, and a voice already
// playing carries on.
void AudioMixer::Play(VoiceId id)
{
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id); voice && voice->state.clip) {
        voice->state.playing = true;
        voice->state.paused = false;
        // A negative value means not mixed yet; the next block that mixes this voice records its
        // starting frame here.
        voice->state.firstMixedFrame = -1;
    }
}

void AudioMixer::Pause(VoiceId id)
{
    std::lock_guard lock(mutex_);
    // A voice that is not playing is not marked paused, so UnPause cannot start one that was
    // stopped.
    if (Voice* voice = Find(id); voice && voice->state.playing) {
        voice->state.playing = false;
        voice->state.paused = true;
    }
}

// Unlike Play, this leaves firstMixedFrame alone, so it still tells when the voice was first
// heard.
void AudioMixer::UnPause(VoiceId id)
{
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id); voice && voice->state.paused) {
        voice->state.playing = true;
        voice->state.paused = false;
    }
}

void AudioMixer::Stop(VoiceId id)
{
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id)) {
        voice->state.playing = voice->state.paused = false;
        voice->state.position = 0;
    }
}

void AudioMixer::SetPosition(VoiceId id, double frames)
{
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id)) {
        double length = voice->state.clip ? double(voice->state.clip->Samples()) : 0;
        // The last valid position is the last frame: 47999 for a clip of 48000. NaN and infinities
        // go to 0, as does any position without a clip.
        voice->state.position = std::clamp(std::isfinite(frames) ? frames : 0.0, 0.0, std::max(0.0, length - 1));
    }
}

double AudioMixer::Position(VoiceId id) const
{
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(id);
    return voice ? voice->state.position : 0;
}

void AudioMixer::SetLoop(VoiceId id, bool loop)
{
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id))
        voice->state.loop = loop;
}

void AudioMixer::SetPitch(VoiceId id, float pitch)
{
    std::lock_guard lock(mutex_);
    // Pitch 0 is allowed and holds the position still. A value that is not finite falls back to
    // normal speed, because a NaN step would spoil the position for good.
    if (Voice* voice = Find(id))
        voice->state.pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, MaxPitch) : 1.0f;
}

void AudioMixer::SetVolume(VoiceId id, float volume)
{
    std::lock_guard lock(mutex_);
    if (Voice* voice = Find(id))
        voice->state.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

bool AudioMixer::IsPlaying(VoiceId id) const
{
    std::lock_guard lock(mutex_);
    const Voice* voice = Find(id);
    return voice && voice->state.playing;
}

// Returns a copy, consistent at one moment; it shares ownership of the clip, which stays alive as
// long as the copy does.
std::optional<VoiceState> AudioMixer::State(VoiceId id) const
{
    std::lock_guard lock(mutex_);
    if (const Voice* voice = Find(id))
        return voice->state;
    return std::nullopt;
}

int AudioMixer::OneShotCount() const
{
    std::lock_guard lock(mutex_);
    return int(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.state.oneShot; }));
}

void AudioMixer::StopAllOneShots()
{
    // Declared before the lock on purpose: locals are destroyed in reverse order, so the mutex is
    // released before these voices let go of their clips.
    std::vector<Voice> gone;
    std::lock_guard lock(mutex_);
    // Moves the lasting voices to the front in their old order, leaving the one-shots as one range
    // to take out.
    auto split = std::stable_partition(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.state.oneShot; });
    std::move(split, voices_.end(), std::back_inserter(gone));
    voices_.erase(split, voices_.end());
}

std::int64_t AudioMixer::FramesMixed() const
{
    std::lock_guard lock(mutex_);
    return framesMixed_;
}

namespace {

// Adds one voice to the block by linear interpolation between neighbouring
// frames; a looping voice wraps, any other stops at its last frame.
// `frameAt(i)` gives frame i's two samples, valid until its next call.
template <class FrameAt>
void MixFrames(VoiceState& voice, FrameAt frameAt, float* out, int frames, std::int64_t blockStart)
{
    const std::int64_t length = voice.clip->Samples();
    const double step = voice.pitch;
    const float volume = voice.volume;
    double position = voice.position;
    if (voice.firstMixedFrame < 0)
        voice.firstMixedFrame = blockStart;
    for (int i = 0; i < frames; ++i) {
        if (position >= double(length)) {
            if (!voice.loop) {
                voice.playing = false;
                position = 0;
                break;
            }
            position = std::fmod(position, double(length));
        }
        std::int64_t index = std::int64_t(position);
        float fraction = float(position - double(index));
        std::int64_t next = index + 1 < length ? index + 1 : (voice.loop ? 0 : index);
        const float* first = frameAt(index);
        const float a[2] = {first[0], first[1]};
        const float* b = frameAt(next);
        out[2 * i] += volume * (a[0] + (b[0] - a[0]) * fraction);
        out[2 * i + 1] += volume * (a[1] + (b[1] - a[1]) * fraction);
        position += step;
    }
    if (voice.playing && position >= double(length) && !voice.loop) {
        voice.playing = false;
        position = 0;
    }
    voice.position = position;
}

} // namespace

bool AudioMixer::CanMix(const Voice& voice)
{
    const VoiceState& state = voice.state;
    return state.playing && state.clip && state.clip->Samples() > 0 && (voice.reader || state.clip->Data());
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames, std::int64_t blockStart)
{
    if (ClipReader* reader = voice.reader.get()) {
        MixFrames(voice.state, [reader](std::int64_t i) { return reader->Frame(i); }, out, frames, blockStart);
    } else {
        const float* data = voice.state.clip->Data();
        MixFrames(voice.state, [data](std::int64_t i) { return data + i * AudioClip::Channels; }, out, frames,
                  blockStart);
    }
}

void AudioMixer::Mix(float* out, int frames)
{
    std::memset(out, 0, sizeof(float) * size_t(frames) * 2);
    std::vector<std::shared_ptr<const AudioClip>> finished; // released after the lock
    {
        std::lock_guard lock(mutex_);
        for (auto& voice : voices_)
            if (CanMix(voice))
                MixVoice(voice, out, frames, framesMixed_);
        framesMixed_ += frames;
        for (auto it = voices_.begin(); it != voices_.end();) {
            if (it->state.oneShot && !it->state.playing) {
                finished.push_back(std::move(it->state.clip));
                it = voices_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (int i = 0; i < frames * 2; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace engine
