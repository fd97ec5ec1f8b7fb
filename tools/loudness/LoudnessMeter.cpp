// Prints the loudness of a sound read as raw 32-bit float samples on standard
// input (engine/audio/Loudness): the recordings' script measures with it.
//
//   sox IN.wav -t f32 -c 1 - | woodenfish_loudness RATE [CHANNELS]
//
// Output, one line: integrated_lufs=X true_peak_dbtp=Y sample_peak_dbfs=Z seconds=S
#include "engine/audio/Loudness.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    const int rate = argc > 1 ? std::atoi(argv[1]) : 0;
    const int channels = argc > 2 ? std::atoi(argv[2]) : 1;
    if (rate <= 0 || channels <= 0) {
        std::fprintf(stderr, "usage: woodenfish_loudness RATE [CHANNELS] < raw-f32-samples\n");
        return 2;
    }
    std::vector<float> samples;
    float buffer[8192];
    for (std::size_t got; (got = std::fread(buffer, sizeof(float), 8192, stdin)) > 0;)
        samples.insert(samples.end(), buffer, buffer + got);
    const engine::LoudnessFigures figures = engine::Loudness::Measure(samples, channels, rate);
    std::printf("integrated_lufs=%.2f true_peak_dbtp=%.2f sample_peak_dbfs=%.2f seconds=%.2f\n", figures.integratedLufs,
                figures.truePeakDb, figures.samplePeakDb, double(samples.size()) / channels / rate);
    return 0;
}
