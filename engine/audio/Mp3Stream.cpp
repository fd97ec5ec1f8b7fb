#include "engine/audio/Mp3Stream.h"

#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sys/types.h>

namespace engine {

// mpg123 reads the bytes through a cursor of ours, so it can seek in them;
// SDL's audio stream turns its 16-bit frames into the clip format.
struct Mp3Stream::Decoder {
    Bytes bytes;
    std::size_t cursor = 0;
    mpg123_handle* handle = nullptr;
    SDL_AudioStream* converter = nullptr;
    long rate = 0;
    int channels = 0;
    std::int64_t sourceFrames = 0;
    bool drained = false; // the decoder has given its last frame to the converter
    // Pieces of the size SDL_mixer feeds its converter: a resampling converter's
    // output depends on how it is fed, and so it matches a whole decode.
    std::vector<unsigned char> pcm = std::vector<unsigned char>(4096);

    ~Decoder()
    {
        if (converter)
            SDL_FreeAudioStream(converter);
        if (handle) {
            mpg123_close(handle);
            mpg123_delete(handle);
        }
    }

    static mpg123_ssize_t ReadBytes(void* self, void* out, size_t count)
    {
        auto& decoder = *static_cast<Decoder*>(self);
        std::size_t left = decoder.bytes->size() - decoder.cursor;
        std::size_t n = std::min(count, left);
        std::memcpy(out, decoder.bytes->data() + decoder.cursor, n);
        decoder.cursor += n;
        return mpg123_ssize_t(n);
    }

    static off_t SeekBytes(void* self, off_t offset, int whence)
    {
        auto& decoder = *static_cast<Decoder*>(self);
        off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off_t(decoder.cursor) : off_t(decoder.bytes->size());
        off_t target = base + offset;
        if (target < 0 || target > off_t(decoder.bytes->size()))
            return -1;
        decoder.cursor = std::size_t(target);
        return target;
    }

    void RestartConverter()
    {
        SDL_AudioStreamClear(converter);
        drained = false;
    }

    // Decodes one more piece into the converter; false once nothing is left.
    bool Feed()
    {
        if (drained)
            return false;
        size_t done = 0;
        int result = mpg123_read(handle, pcm.data(), pcm.size(), &done);
        if (done > 0)
            SDL_AudioStreamPut(converter, pcm.data(), int(done));
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT)
            return true;
        // The end, or a broken frame past which nothing sensible follows.
        SDL_AudioStreamFlush(converter);
        drained = true;
        return done > 0 || SDL_AudioStreamAvailable(converter) > 0;
    }
};

bool Mp3Stream::Available() { return true; }

std::unique_ptr<Mp3Stream> Mp3Stream::Open(Bytes bytes, std::string& error)
{
    if (!bytes || bytes->empty()) {
        error = "no bytes";
        return nullptr;
    }
    static const int initialised = mpg123_init();
    if (initialised != MPG123_OK) {
        error = "the MP3 decoder does not start";
        return nullptr;
    }
    auto decoder = std::make_unique<Decoder>();
    decoder->bytes = std::move(bytes);
    int status = MPG123_OK;
    decoder->handle = mpg123_new(nullptr, &status);
    if (!decoder->handle) {
        error = mpg123_plain_strerror(status);
        return nullptr;
    }
    mpg123_handle* handle = decoder->handle;
    mpg123_param(handle, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // A seek decodes a few frames before the target, so that what the frames
    // carry over (the bit reservoir, the overlap) is there as in a whole decode.
    mpg123_param(handle, MPG123_PREFRAMES, 4, 0);
    // Every rate at its own channel count, as 16-bit samples.
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    int encoding = 0;
    if (mpg123_replace_reader_handle(handle, &Decoder::ReadBytes, &Decoder::SeekBytes, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle, decoder.get()) != MPG123_OK ||
        mpg123_getformat(handle, &decoder->rate, &decoder->channels, &encoding) != MPG123_OK ||
        mpg123_scan(handle) != MPG123_OK) {
        error = mpg123_strerror(handle);
        return nullptr;
    }
    decoder->sourceFrames = std::int64_t(mpg123_length(handle));
    if (decoder->sourceFrames <= 0 || decoder->rate <= 0) {
        error = "the MP3 holds no sound";
        return nullptr;
    }
    decoder->converter = SDL_NewAudioStream(AUDIO_S16SYS, Uint8(decoder->channels), int(decoder->rate), AUDIO_F32SYS,
                                            AudioClip::Channels, AudioClip::Frequency);
    if (!decoder->converter) {
        error = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<Mp3Stream>(new Mp3Stream(std::move(decoder)));
}

Mp3Stream::Mp3Stream(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}

Mp3Stream::~Mp3Stream() = default;

std::int64_t Mp3Stream::Frames() const
{
    if (decoder_->rate == AudioClip::Frequency)
        return decoder_->sourceFrames;
    return std::int64_t(std::llround(double(decoder_->sourceFrames) * AudioClip::Frequency / double(decoder_->rate)));
}

bool Mp3Stream::Seek(std::int64_t frame)
{
    // At another rate the source frame nearest below; the converter starts afresh there.
    std::int64_t source = decoder_->rate == AudioClip::Frequency
                              ? frame
                              : std::int64_t(double(frame) * double(decoder_->rate) / AudioClip::Frequency);
    source = std::clamp<std::int64_t>(source, 0, decoder_->sourceFrames);
    decoder_->RestartConverter();
    return mpg123_seek(decoder_->handle, off_t(source), SEEK_SET) >= 0;
}

int Mp3Stream::Read(float* out, int frames)
{
    constexpr int FrameBytes = int(sizeof(float)) * AudioClip::Channels;
    int written = 0;
    while (written < frames) {
        int got = SDL_AudioStreamGet(decoder_->converter, out + std::size_t(written) * AudioClip::Channels,
                                     (frames - written) * FrameBytes);
        if (got < 0)
            break;
        written += got / FrameBytes;
        if (written < frames && !decoder_->Feed() && SDL_AudioStreamAvailable(decoder_->converter) == 0)
            break;
    }
    for (int i = 0; i < written * AudioClip::Channels; ++i)
        if (!std::isfinite(out[i]))
            out[i] = 0;
    return written;
}

} // namespace engine
