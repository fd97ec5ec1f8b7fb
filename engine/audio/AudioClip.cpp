#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipReader.h"
#include "engine/audio/Mp3Stream.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// An ID3 tag or an MPEG audio frame header (eleven sync bits, a layer that is not the reserved 00).
bool LooksLikeMp3(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() >= 3 && std::memcmp(bytes.data(), "ID3", 3) == 0)
        return true;
    return bytes.size() >= 4 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0 && (bytes[1] & 0x06) != 0;
}

} // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)), frames_(std::int64_t(samples_.size() / Channels))
{
}

AudioClip::AudioClip(std::string name, Bytes encoded, std::int64_t frames)
    : name_(std::move(name)), encoded_(std::move(encoded)), frames_(frames)
{
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved)
{
    assert(interleaved.size() % Channels == 0 && "samples come in stereo frames");
    // The constructor is private, so std::make_shared cannot reach it.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(interleaved)));
}

std::shared_ptr<AudioClip> AudioClip::Decode(const void* bytes, std::size_t size, std::string name)
{
    if (!bytes || size == 0) {
        Log::Error("the audio data is empty " + name);
        return nullptr;
    }
    AudioSystem::EnsureOpen();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) {
        Log::Error("no audio decoder for " + name);
        return nullptr;
    }
    // The output is opened in the clip format, so SDL_mixer converts into it.
    assert(frequency == Frequency && format == AUDIO_F32SYS && channels == Channels);
    SDL_RWops* source = SDL_RWFromConstMem(bytes, int(std::min<std::size_t>(size, INT32_MAX)));
    // Closed here, not by SDL_mixer: on some failures it leaves the source open.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (source)
        SDL_RWclose(source);
    if (!chunk) {
        Log::Error(std::string("the audio does not decode (") + Mix_GetError() + ") " + name);
        return nullptr;
    }
    std::vector<float> samples(chunk->alen / sizeof(float) / Channels * Channels);
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    for (float& sample : samples)
        if (!std::isfinite(sample))
            sample = 0;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::Stream(Bytes bytes, std::string name)
{
    if (!bytes || bytes->empty()) {
        Log::Error("the audio data is empty " + name);
        return nullptr;
    }
    if (LooksLikeMp3(*bytes) && Mp3Stream::Available()) {
        // SDL_mixer decodes MP3 with the same library: what does not open here would not decode there.
        std::string error;
        if (auto stream = Mp3Stream::Open(bytes, error))
            return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), bytes, stream->Frames()));
        Log::Error("the audio does not decode (" + error + ") " + name);
        return nullptr;
    }
    return Decode(bytes->data(), bytes->size(), std::move(name));
}

std::unique_ptr<ClipReader> AudioClip::OpenReader() const
{
    if (!encoded_)
        return nullptr;
    std::string error;
    auto stream = Mp3Stream::Open(encoded_, error);
    if (!stream) {
        Log::Error("the recording does not decode again (" + error + ") " + name_);
        return nullptr;
    }
    return std::make_unique<ClipReader>(std::move(stream));
}

std::vector<float> AudioClip::AllSamples() const
{
    if (!encoded_)
        return samples_;
    std::string error;
    auto stream = Mp3Stream::Open(encoded_, error);
    std::vector<float> samples(std::size_t(frames_) * Channels);
    if (stream)
        samples.resize(std::size_t(stream->Read(samples.data(), int(std::min<std::int64_t>(frames_, INT32_MAX)))) * Channels);
    return samples;
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("cannot read the audio file " + file);
        return nullptr;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The clip is named after the file without folder and extension: "sounds/knock.wav" gives
    // "knock". An empty file is caught by Decode's first check.
    return Decode(bytes.data(), bytes.size(), std::filesystem::path(file).stem().string());
}

float AudioClip::Peak() const
{
    auto largest = [](const std::vector<float>& samples) {
        float peak = 0;
        for (float sample : samples)
            peak = std::max(peak, std::fabs(sample));
        return peak;
    };
    return encoded_ ? largest(AllSamples()) : largest(samples_);
}

} // namespace engine
