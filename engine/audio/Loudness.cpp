/*
 * Runs each channel of interleaved samples through two filters and sums the squared output into
 * hops of a tenth of a second. Four neighbouring hops form a block, and the blocks are gated twice
 * and averaged into one loudness figure. Peaks are gathered in the same channel loop, from the
 * unfiltered samples. Filter history lives in locals, so calls share nothing, and silence is
 * carried as -1e9 in place of the logarithm of zero.
 */
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double Pi = 3.14159265358979323846;

// Coefficients are scaled so that a0 is 1. The last two inputs and outputs are the filter's
// memory, so one instance must see a single channel's samples in order.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double Run(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K-weighting at any rate: a high shelf of about +4 dB
// from 1.5 kHz (the head), then a high pass at 38 Hz (the revised low-frequency
// B-curve), from the filters' analogue prototypes by the bilinear transform.
Biquad Shelf(double rate)
{
    const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(Pi * f0 / rate);
    const double vh = std::pow(10.0, gain / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    // At the lowest frequency numerator and denominator sum alike, a gain of 1; at the highest the
    // gain is vh, about 1.58.
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad HighPass(double rate)
{
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(Pi * f0 / rate);
    const double a0 = 1 + k / q + k * k;
    // The numerator 1, -2, 1 sums to zero, so a constant offset dies out instead of counting as
    // loudness.
    return {1 / a0, -2 / a0, 1 / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

double ToLufs(double meanSquare) { return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -1e9; }

// The largest value of one channel oversampled four times (windowed sinc, 16 taps a phase).
double TruePeak(const float* samples, std::size_t frames, int channels, int channel)
{
    constexpr int Half = 8;
    double kernel[3][2 * Half];
    for (int phase = 1; phase <= 3; ++phase)
        for (int tap = 0; tap < 2 * Half; ++tap) {
            // Quarter steps keep t off whole numbers, so the sinc never divides by zero: phase 1
            // at tap 7 gives -0.25. Phase 0 would be the sample itself, which the loop below reads
            // directly.
            const double t = double(tap - Half + 1) - phase / 4.0;   // distance to the tap
            const double sinc = std::sin(Pi * t) / (Pi * t);
            const double window = 0.5 + 0.5 * std::cos(Pi * t / Half);
            kernel[phase - 1][tap] = sinc * window;
        }
    auto at = [&](long i) -> double {
        return i < 0 || i >= long(frames) ? 0.0 : double(samples[std::size_t(i) * std::size_t(channels) + std::size_t(channel)]);
    };
    double peak = 0;
    for (long i = 0; i < long(frames); ++i) {
        peak = std::max(peak, std::fabs(at(i)));
        for (const auto& taps : kernel) {
            double value = 0;
            for (int tap = 0; tap < 2 * Half; ++tap)
                value += taps[tap] * at(i + tap - Half + 1);
            peak = std::max(peak, std::fabs(value));
        }
    }
    return peak;
}

double Db(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -1e9; }

} // namespace

LoudnessFigures Loudness::Measure(const float* samples, std::size_t frames, int channels, int sampleRate)
{
    LoudnessFigures figures;
    if (!samples || channels <= 0 || sampleRate <= 0)
        return figures;
    const std::size_t block = std::size_t(sampleRate) * 4 / 10, hop = block / 4;
    const std::size_t measured = std::max(frames, block);
    // Per hop of 100 ms: the K-weighted energy summed over the channels.
    std::vector<double> hops(measured / hop, 0.0);
    double samplePeak = 0, truePeak = 0;
    for (int c = 0; c < channels; ++c) {
        Biquad shelf = Shelf(sampleRate), pass = HighPass(sampleRate);
        for (std::size_t i = 0; i < hops.size() * hop; ++i) {
            const double x = i < frames ? samples[i * std::size_t(channels) + std::size_t(c)] : 0.0;
            samplePeak = std::max(samplePeak, std::fabs(x));
            const double y = pass.Run(shelf.Run(x));
            hops[i / hop] += y * y;
        }
        truePeak = std::max(truePeak, TruePeak(samples, frames, channels, c));
    }
    std::vector<double> blocks;
    // At 48000 Hz a hop is 4800 frames: 30000 frames make 6 hops and 3 blocks, and the last 1200
    // frames enter no block.
    for (std::size_t first = 0; first + 4 <= hops.size(); ++first)
        blocks.push_back((hops[first] + hops[first + 1] + hops[first + 2] + hops[first + 3]) / double(block));
    auto gatedMean = [&](double threshold) {
        double sum = 0;
        std::size_t count = 0;
        for (double energy : blocks)
            if (ToLufs(energy) > threshold)
                sum += energy, ++count;
        return count ? sum / double(count) : 0.0;
    };
    // Blocks at -20 and -40 LUFS average to about -23, so the second gate sits near -33, drops the
    // quiet one and leaves -20. If no block passes the first gate the mean is 0, reported as
    // silence.
    const double absolute = gatedMean(-70);
    figures.integratedLufs = absolute > 0 ? ToLufs(gatedMean(ToLufs(absolute) - 10)) : -1e9;
    figures.truePeakDb = Db(truePeak);
    figures.samplePeakDb = Db(samplePeak);
    return figures;
}

} // namespace engine
