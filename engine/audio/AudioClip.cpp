/*
 * Builds clips from ready samples, encoded bytes or a file. LoadFile reads the file whole and
 * hands it to Decode, which lets SDL_mixer convert to the output format and copies the result into
 * the clip's own memory. Failures there are logged and give nullptr, so callers must test the
 * pointer.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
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
    // Must come before the query below, which fails while no audio device is open.
    AudioSystem::EnsureOpen();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) {
        Log::Error("no audio decoder for " + name);
        return nullptr;
    }
    // The output is opened in the clip format, so SDL_mixer converts into it.
    assert(frequency == Frequency && format == AUDIO_F32SYS && channels == Channels);
    // SDL takes the length as an int, hence the cap. The memory is read in place and must outlive
    // the load; the argument 1 makes Mix_LoadWAV_RW close the source even on failure.
    SDL_RWops* source = SDL_RWFromConstMem(bytes, int(std::min<std::size_t>(size, INT32_MAX)));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) {
        Log::Error(std::string("the audio does not decode (") + Mix_GetError() + ") " + name);
        return nullptr;
    }
    // The length is in bytes, and rounding drops a partial frame: 20 bytes are 5 floats, of which
    // 4, or two stereo frames, are kept.
    std::vector<float> samples(chunk->alen / sizeof(float) / Channels * Channels);
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    // A NaN would pass through the mixer's sums and its final clamp, and an infinity could turn
    // into one while interpolating, so both become silence.
    for (float& sample : samples)
        if (!std::isfinite(sample))
            sample = 0;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(samples)));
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
    // Starting from 0 makes an empty clip's peak 0.
    float peak = 0;
    for (float sample : samples_)
        peak = std::max(peak, std::fabs(sample));
    return peak;
}

} // namespace engine
