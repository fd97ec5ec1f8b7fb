#pragma once
// How loud a sound is, as broadcast meters measure it (ITU-R BS.1770): the
// integrated loudness in LUFS of the K-weighted signal over 400 ms blocks
// overlapping by 75 %, gated at -70 LUFS and then 10 LU under the level of
// the blocks that passed; and the true peak in dBTP, the largest sample of
// the signal oversampled four times. Samples are interleaved, channels
// weighted alike (front channels). A sound shorter than one block is
// measured as one block padded with silence.
#include <cstddef>
#include <vector>

namespace engine {

struct LoudnessFigures {
    double integratedLufs = -1e9;   // -1e9: silence
    double truePeakDb = -1e9;
    double samplePeakDb = -1e9;
};

class Loudness {
public:
    static LoudnessFigures Measure(const float* samples, std::size_t frames, int channels, int sampleRate);
    static LoudnessFigures Measure(const std::vector<float>& samples, int channels, int sampleRate)
    {
        return Measure(samples.data(), samples.size() / std::size_t(channels), channels, sampleRate);
    }
};

} // namespace engine
