#pragma once
// The bytes of a downloaded recording with the format it was asked for. The
// audio layer turns them into a playable clip.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class AudioType { Mpeg, OggVorbis, Wav };

struct EncodedAudio {
    AudioType type = AudioType::Mpeg;
    std::string url;                 // where the bytes came from
    std::vector<std::uint8_t> bytes; // the file as downloaded, undecoded
};

} // namespace engine
