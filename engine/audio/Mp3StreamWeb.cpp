// The browser's build has no libmpg123: nothing streams, recordings are
// decoded whole by SDL_mixer (AudioClip::Stream falls back to Decode).
#include "engine/audio/Mp3Stream.h"

namespace engine {

struct Mp3Stream::Decoder {};

bool Mp3Stream::Available() { return false; }

std::unique_ptr<Mp3Stream> Mp3Stream::Open(Bytes, std::string& error)
{
    error = "no MP3 stream decoder in this build";
    return nullptr;
}

Mp3Stream::Mp3Stream(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}
Mp3Stream::~Mp3Stream() = default;
std::int64_t Mp3Stream::Frames() const { return 0; }
bool Mp3Stream::Seek(std::int64_t) { return false; }
int Mp3Stream::Read(float*, int) { return 0; }

} // namespace engine
