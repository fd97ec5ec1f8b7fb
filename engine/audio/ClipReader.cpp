#include "engine/audio/ClipReader.h"

#include <algorithm>

namespace engine {

ClipReader::ClipReader(std::unique_ptr<Mp3Stream> stream)
    : stream_(std::move(stream)), block_(std::size_t(BlockFrames) * AudioClip::Channels)
{
}

const float* ClipReader::Fill(std::int64_t index)
{
    static const float silence[AudioClip::Channels] = {};
    if (index < 0)
        return silence;
    // Playing on at a pitch may step a few frames past the block: read on through them.
    if (index < next_ || index >= next_ + BlockFrames) {
        stream_->Seek(index);
        next_ = index;
        count_ = 0;
        ++seeks_;
    }
    constexpr int Channels = AudioClip::Channels;
    while (true) {
        // The block's last frame is kept as the next one's first: the mixer
        // reads a frame and the one after it, and then may read the first again.
        bool keepLast = count_ > 0 && start_ + count_ == next_;
        if (keepLast)
            std::copy_n(block_.data() + (count_ - 1) * Channels, Channels, block_.data());
        int offset = keepLast ? 1 : 0;
        int read = stream_->Read(block_.data() + offset * Channels, BlockFrames - offset);
        ++blocksDecoded_;
        start_ = next_ - offset;
        count_ = read + offset;
        next_ += read;
        if (read == 0)
            return silence;
        if (index < next_)
            return block_.data() + (index - start_) * Channels;
    }
}

} // namespace engine
