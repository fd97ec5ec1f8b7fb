#pragma once
// A sound in the clip format: interleaved 32-bit float stereo at the mixer's
// rate. Knock sounds are short and decoded whole at load, which keeps the
// mixer's work to a copy and an interpolation. A recording (minutes long) is
// streamed instead: the clip keeps its MP3 bytes and each voice that plays it
// decodes small blocks as it goes (ClipReader). Positions are exact to the
// frame either way.
//
// Decoding goes through SDL_mixer (WAV, OGG, MP3) or, for streams, libmpg123
// the way SDL_mixer uses it; both need the audio output open, and loading a
// clip opens it on first use (see AudioSystem).
#include "engine/core/Handle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ClipReader;

class AudioClip : public Tracked {
public:
    static constexpr int Frequency = 48000; // frames per second of every clip
    static constexpr int Channels = 2;

    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // Samples already in the clip format (interleaved stereo at Frequency).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved);
    // WAV, OGG or MP3 bytes decoded whole; nullptr with a logged message when they do not decode.
    static std::shared_ptr<AudioClip> Decode(const void* bytes, std::size_t size, std::string name);
    // MP3 bytes kept and decoded as they play; other formats, or a build
    // without the stream decoder, are decoded whole as by Decode.
    static std::shared_ptr<AudioClip> Stream(Bytes bytes, std::string name);
    static std::shared_ptr<AudioClip> LoadFile(const std::string& file);

    const std::string& Name() const { return name_; }
    // Length in frames.
    std::int64_t Samples() const { return frames_; }
    // Length in seconds.
    float Length() const { return float(double(Samples()) / Frequency); }
    bool Streamed() const { return encoded_ != nullptr; }
    // The samples of a clip decoded whole; nullptr for a streamed one.
    const float* Data() const { return Streamed() ? nullptr : samples_.data(); }
    // A streamed clip's own reader (one per voice); nullptr for a clip decoded whole.
    std::unique_ptr<ClipReader> OpenReader() const;
    // Every sample, decoding a streamed clip through (tools and tests).
    std::vector<float> AllSamples() const;
    // Largest absolute sample value.
    float Peak() const;

private:
    AudioClip(std::string name, std::vector<float> samples);
    AudioClip(std::string name, Bytes encoded, std::int64_t frames);

    std::string name_;
    std::vector<float> samples_;
    Bytes encoded_;
    std::int64_t frames_ = 0;
};

} // namespace engine
