// The loudness meter against sounds whose loudness is known: the reference
// tone (997 Hz; a full-scale one reads -3.01 LUFS on one channel), the
// channels summed, the rate it runs at, the shelf and the low cut of the
// K-weighting, the gates, and a true peak between the samples.
#include "engine/audio/Loudness.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

std::vector<float> Sine(double hz, double amplitude, double seconds, int rate, int channels, double phase = 0)
{
    std::vector<float> samples;
    for (long i = 0; i < long(seconds * rate); ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(float(amplitude * std::sin(2 * Pi * hz * double(i) / rate + phase)));
    return samples;
}

struct ToneCase {
    std::string name;
    double hz;
    double amplitude;
    int rate;
    int channels;
    double lufs;
    double tolerance;
};

class LoudnessTones : public ::testing::TestWithParam<ToneCase> {};

} // namespace

TEST_P(LoudnessTones, ReadAsTheStandardSays)
{
    const ToneCase& c = GetParam();
    const auto figures = engine::Loudness::Measure(Sine(c.hz, c.amplitude, 5, c.rate, c.channels), c.channels, c.rate);
    EXPECT_NEAR(figures.integratedLufs, c.lufs, c.tolerance);
    EXPECT_NEAR(figures.samplePeakDb, 20 * std::log10(c.amplitude), 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Tones, LoudnessTones,
    ::testing::Values(ToneCase{"FullScaleReference", 997, 1.0, 48000, 1, -3.01, 0.1},
                      ToneCase{"ReferenceTwentyUnder", 997, 0.1, 48000, 1, -23.01, 0.1},
                      ToneCase{"TwoChannelsAreThreeUp", 997, 0.1, 48000, 2, -20.0, 0.1},
                      ToneCase{"AtTheRecordingsRate", 997, 0.1, 22050, 1, -23.01, 0.15},
                      ToneCase{"HighShelfLifts", 4000, 0.1, 48000, 1, -23.01 + 3.2, 0.3},
                      ToneCase{"LowCutDrops", 20, 0.1, 48000, 1, -23.01 - 14.0, 1.5}),
    CaseName());

TEST(Loudness, WhatLiesTenUnderTheRestIsGatedOutLikeSilence)
{
    auto withAfter = [](double amplitude) {
        auto samples = Sine(997, 0.1, 5, 48000, 1);
        const auto after = Sine(997, amplitude, 5, 48000, 1);
        samples.insert(samples.end(), after.begin(), after.end());
        return engine::Loudness::Measure(samples, 1, 48000).integratedLufs;
    };
    const double quietAlone = engine::Loudness::Measure(Sine(997, 0.001, 5, 48000, 1), 1, 48000).integratedLufs;
    ASSERT_NEAR(quietAlone, -63.01, 0.1) << "above the absolute gate on its own";
    EXPECT_NEAR(withAfter(0.001), withAfter(0), 0.05) << "under the relative gate beside the loud part";
    EXPECT_LT(withAfter(0.05), withAfter(0) - 0.5) << "a part 6 dB under counts, and lowers the whole";
    EXPECT_LT(engine::Loudness::Measure(std::vector<float>(48000, 0.0f), 1, 48000).integratedLufs, -200);
}

TEST(Loudness, TheTruePeakLiesBetweenTheSamples)
{
    // A quarter of the rate, 45 degrees off: every sample at 0.707, the wave reaching 1.
    const auto figures = engine::Loudness::Measure(Sine(12000, 1.0, 1, 48000, 1, Pi / 4), 1, 48000);
    EXPECT_NEAR(figures.samplePeakDb, -3.01, 0.05);
    EXPECT_NEAR(figures.truePeakDb, 0, 0.3);
}
