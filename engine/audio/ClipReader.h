#pragma once
// A streamed clip's frames as one voice reads them: a block decoded ahead,
// refilled in order while playback moves on and sought afresh only on a jump
// (a seek, a loop back). Owned by the mixer's voice and used under its lock.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mp3Stream.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class ClipReader {
public:
    static constexpr int BlockFrames = 4096;

    explicit ClipReader(std::unique_ptr<Mp3Stream> stream);

    // Frame `index` as two floats (left, right); silence past the stream's end.
    // The pointer holds until the next call.
    const float* Frame(std::int64_t index)
    {
        if (index >= start_ && index < start_ + count_)
            return block_.data() + (index - start_) * AudioClip::Channels;
        return Fill(index);
    }

    // Blocks decoded since the reader opened and seeks made (for tests).
    int BlocksDecoded() const { return blocksDecoded_; }
    int Seeks() const { return seeks_; }

private:
    const float* Fill(std::int64_t index);

    std::unique_ptr<Mp3Stream> stream_;
    std::vector<float> block_;
    std::int64_t start_ = 0;  // clip frame of block_[0]
    std::int64_t count_ = 0;  // frames in block_
    std::int64_t next_ = 0;   // the frame the stream reads next
    int blocksDecoded_ = 0;
    int seeks_ = 0;
};

} // namespace engine
