#pragma once
// A decoded sound: interleaved 32-bit float stereo at the mixer's rate, held in
// memory whole. Knock sounds are short and songs are a few minutes, so decoding
// once at load keeps the mixer's work to a copy and an interpolation, and makes
// positions exact to the frame.
//
// Decoding goes through SDL_mixer (WAV, OGG, MP3), which needs the audio output
// open; loading a clip opens it on first use (see AudioSystem).
#include "engine/core/Handle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip : public Tracked {
public:
    static constexpr int Frequency = 48000; // frames per second of every clip
    static constexpr int Channels = 2;

    // Samples already in the clip format (interleaved stereo at Frequency).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved);
    // WAV, OGG or MP3 bytes; nullptr with a logged message when they do not decode.
    static std::shared_ptr<AudioClip> Decode(const void* bytes, std::size_t size, std::string name);
    static std::shared_ptr<AudioClip> LoadFile(const std::string& file);

    const std::string& Name() const { return name_; }
    // Length in frames.
    std::int64_t Samples() const { return static_cast<std::int64_t>(samples_.size() / Channels); }
    // Length in seconds.
    float Length() const { return float(double(Samples()) / Frequency); }
    const float* Data() const { return samples_.data(); }
    // Largest absolute sample value.
    float Peak() const;

private:
    AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

    std::string name_;
    std::vector<float> samples_;
};

} // namespace engine
