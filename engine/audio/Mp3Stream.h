#pragma once
// An MP3 held in memory, decoded a block at a time into the clip format
// (interleaved float stereo at AudioClip::Frequency). A recording of a few
// minutes is 2 MB as MP3 and 60 MB decoded; a player reads it through this,
// so only the bytes and one block stay in memory.
//
// The decoder is libmpg123 giving 16-bit samples, converted by SDL's audio
// stream: the same path SDL_mixer takes, so a stream plays the samples a whole
// decode (AudioClip::Decode) gives. Seeks are exact to the source's sample.
// Builds without libmpg123 (the browser's) open nothing: the caller decodes
// whole instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Mp3Stream {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // Whether this build has the stream decoder (the browser's has none).
    static bool Available();
    // nullptr with `error` set when the bytes do not decode.
    static std::unique_ptr<Mp3Stream> Open(Bytes bytes, std::string& error);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    // Length in clip frames.
    std::int64_t Frames() const;
    // The next Read starts at clip frame `frame`.
    bool Seek(std::int64_t frame);
    // Writes up to `frames` clip frames to `out`; fewer only at the end.
    int Read(float* out, int frames);

    struct Decoder;

private:
    explicit Mp3Stream(std::unique_ptr<Decoder> decoder);
    std::unique_ptr<Decoder> decoder_;
};

} // namespace engine
