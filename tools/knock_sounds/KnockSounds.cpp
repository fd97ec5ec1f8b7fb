// Makes the knock sounds of the app by modal synthesis: each instrument is a
// sum of exponentially decaying partials at the inharmonic ratios of its body,
// plus a short band-passed noise burst for the strike itself. Every sound opens
// with a few milliseconds of fade-in and closes with a fade to exact zero, so it
// neither clicks when it starts nor when it ends. All are brought to one
// loudness (engine/audio/Loudness): the loudest that every one of them reaches
// with its true peak at -1.5 dBFS or under, so a bowl does not drown a wood block.
//
//   knock_sounds [output folder]      (default: assets/resources/Audio)
//
// Output: 48 kHz, 16-bit, mono WAV files, one per instrument, and a line of
// figures per file (length, loudness, peak, first and last sample, largest step).
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 48000;
constexpr double Pi = 3.14159265358979323846;

struct Partial {
    double ratio;      // frequency relative to the fundamental
    double gain;       // relative amplitude at the strike
    double decay;      // seconds for the amplitude to fall to 1/e
    double beat = 0;   // Hz between the two halves of a split mode (0: single)
};

struct Instrument {
    std::string name;
    double fundamental;        // Hz
    double length;             // seconds
    double fadeInMs;
    double fadeOutMs;
    std::vector<Partial> partials;
    double noiseGain;          // strike noise relative to the partials
    double noiseDecayMs;
    double noiseLowHz, noiseHighHz;
    double pitchDrop = 0;      // relative frequency excess at the strike (skins go flat as they settle)
    double pitchDropMs = 1;
};

// Band-pass biquad (constant peak gain), from the usual cookbook formulas.
class BandPass {
public:
    BandPass(double lowHz, double highHz)
    {
        double centre = std::sqrt(lowHz * highHz);
        double q = centre / (highHz - lowHz);
        double w = 2 * Pi * centre / SampleRate;
        double alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double Step(double x)
    {
        double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double b0, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

std::vector<double> Render(const Instrument& instrument, std::uint32_t seed)
{
    const int frames = int(instrument.length * SampleRate);
    std::vector<double> out(size_t(frames), 0.0);

    for (const Partial& partial : instrument.partials) {
        // A split mode sounds as two close frequencies that beat slowly.
        const int halves = partial.beat > 0 ? 2 : 1;
        for (int h = 0; h < halves; ++h) {
            double offset = halves == 2 ? (h == 0 ? -0.5 : 0.5) * partial.beat : 0;
            double gain = partial.gain / halves;
            double phase = 0;
            for (int i = 0; i < frames; ++i) {
                double t = double(i) / SampleRate;
                double glide = 1 + instrument.pitchDrop * std::exp(-t * 1000 / instrument.pitchDropMs);
                double frequency = (instrument.fundamental * partial.ratio + offset) * glide;
                if (frequency >= SampleRate * 0.45)
                    break; // nothing above the band
                out[size_t(i)] += gain * std::exp(-t / partial.decay) * std::sin(phase);
                phase += 2 * Pi * frequency / SampleRate;
            }
        }
    }

    std::mt19937 random(seed);
    std::uniform_real_distribution<double> white(-1, 1);
    BandPass filter(instrument.noiseLowHz, instrument.noiseHighHz);
    const int noiseFrames = std::min(frames, int(instrument.noiseDecayMs * 8 * SampleRate / 1000));
    for (int i = 0; i < noiseFrames; ++i) {
        double t = double(i) / SampleRate;
        out[size_t(i)] += instrument.noiseGain * 4 * filter.Step(white(random)) * std::exp(-t * 1000 / instrument.noiseDecayMs);
    }

    // Raised-cosine fade-in and fade-out: the first and last samples are exactly 0.
    const int fadeIn = std::max(1, int(instrument.fadeInMs * SampleRate / 1000));
    const int fadeOut = std::max(1, int(instrument.fadeOutMs * SampleRate / 1000));
    for (int i = 0; i < fadeIn && i < frames; ++i)
        out[size_t(i)] *= 0.5 - 0.5 * std::cos(Pi * i / fadeIn);
    for (int i = 0; i < fadeOut && i < frames; ++i)
        out[size_t(frames - 1 - i)] *= 0.5 - 0.5 * std::cos(Pi * i / fadeOut);

    // DC from the noise burst would leave a step at the end: remove it, then fade again.
    double mean = 0;
    for (double s : out)
        mean += s;
    mean /= frames;
    for (int i = 0; i < frames; ++i) {
        double window = 1;
        if (i < fadeIn)
            window = 0.5 - 0.5 * std::cos(Pi * i / fadeIn);
        else if (i >= frames - fadeOut)
            window = 0.5 - 0.5 * std::cos(Pi * (frames - 1 - i) / fadeOut);
        out[size_t(i)] -= mean * window;
    }
    return out;
}

engine::LoudnessFigures Measure(const std::vector<double>& samples)
{
    std::vector<float> mono(samples.begin(), samples.end());
    return engine::Loudness::Measure(mono, 1, SampleRate);
}

std::vector<std::int16_t> Quantise(const std::vector<double>& samples, double scale, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> dither(-0.5, 0.5);
    std::vector<std::int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        double value = samples[i] * scale * 32767;
        if (i > 0 && i + 1 < samples.size())
            value += dither(random) + dither(random); // triangular dither
        pcm[i] = std::int16_t(std::clamp(std::lround(value), -32767L, 32767L));
    }
    pcm.front() = 0;
    pcm.back() = 0;
    return pcm;
}

void Put32(std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }
void Put16(std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }

bool WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& pcm)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);
    out.write("RIFF", 4);
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);                // PCM
    Put16(out, 1);                // mono
    Put32(out, SampleRate);
    Put32(out, SampleRate * 2);   // bytes per second
    Put16(out, 2);                // bytes per frame
    Put16(out, 16);               // bits
    out.write("data", 4);
    Put32(out, dataBytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), std::streamsize(dataBytes));
    return bool(out);
}

std::vector<Instrument> Instruments()
{
    return {
        // Wooden fish: a hollow carved body; the air in the slit cavity gives the low
        // "tok", the shell's modes the woody colour. Short, dry, warm.
        {"muyu_wood", 480, 0.6, 1.5, 40,
         {{0.50, 0.55, 0.085}, {1.00, 1.00, 0.070}, {1.52, 0.35, 0.050}, {2.61, 0.22, 0.032},
          {3.98, 0.10, 0.020}, {5.70, 0.05, 0.012}},
         0.45, 2.5, 700, 4500, 0.015, 8},
        // Temple block: a smaller, thinner hollow block, higher and drier; a bright click.
        {"temple_block", 1050, 0.4, 1.0, 30,
         {{0.56, 0.25, 0.050}, {1.00, 1.00, 0.045}, {1.78, 0.30, 0.030}, {2.90, 0.18, 0.020},
          {4.40, 0.08, 0.012}},
         0.60, 1.5, 1500, 7000, 0.01, 5},
        // Small bell: bell partials (hum, prime, minor-third tierce, quint, nominal and
        // above), each split into a slow beat; rings well over a second.
        {"small_bell", 1180, 1.9, 2.0, 300,
         {{0.50, 0.30, 1.20, 0.8}, {1.00, 0.60, 0.85, 1.3}, {1.19, 0.45, 0.65, 1.6}, {1.50, 0.25, 0.50},
          {2.00, 1.00, 0.45, 2.2}, {2.51, 0.30, 0.30}, {2.66, 0.25, 0.26}, {3.01, 0.20, 0.20},
          {4.00, 0.12, 0.14}},
         0.20, 1.2, 3000, 9000},
        // Singing bowl struck with a felt mallet: low, with the bowl's widely spaced
        // partials and a slow wobble from its split modes; soft strike.
        {"singing_bowl", 290, 2.0, 4.0, 450,
         {{1.00, 1.00, 1.40, 0.9}, {2.76, 0.55, 0.90, 2.1}, {5.18, 0.28, 0.50, 3.0}, {8.15, 0.14, 0.30},
          {11.70, 0.06, 0.20}},
         0.12, 4.0, 200, 2000},
        // Hand drum: membrane modes at the ratios of a circular skin; the pitch drops a
        // little as the skin settles after the slap.
        {"hand_drum", 150, 0.7, 1.5, 60,
         {{1.00, 1.00, 0.180}, {1.59, 0.55, 0.120}, {2.14, 0.40, 0.090}, {2.30, 0.30, 0.080},
          {2.65, 0.25, 0.060}, {2.92, 0.20, 0.050}, {3.16, 0.12, 0.040}, {3.50, 0.08, 0.035}},
         0.45, 6.0, 300, 3000, 0.06, 40},
    };
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path folder = argc > 1 ? argv[1] : "assets/resources/Audio";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "knock_sounds: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }
    const double ceilingDb = -1.5;
    const std::vector<Instrument> instruments = Instruments();
    std::vector<std::vector<double>> rendered;
    std::vector<engine::LoudnessFigures> measured;
    double target = 0;
    std::uint32_t seed = 1;
    for (const Instrument& instrument : instruments) {
        rendered.push_back(Render(instrument, seed++));
        measured.push_back(Measure(rendered.back()));
        target = std::min(target, measured.back().integratedLufs + (ceilingDb - measured.back().truePeakDb));
    }
    std::printf("one loudness for all: %.1f LUFS\n", target);
    seed = 1;
    for (size_t n = 0; n < rendered.size(); ++n) {
        const Instrument& instrument = instruments[n];
        auto pcm = Quantise(rendered[n], std::pow(10.0, (target - measured[n].integratedLufs) / 20), seed + 100);
        ++seed;
        auto file = folder / (instrument.name + ".wav");
        if (!WriteWav(file, pcm)) {
            std::fprintf(stderr, "knock_sounds: cannot write %s\n", file.string().c_str());
            return 1;
        }
        int peak = 0, step = 0;
        for (size_t i = 0; i < pcm.size(); ++i) {
            peak = std::max(peak, std::abs(int(pcm[i])));
            if (i > 0)
                step = std::max(step, std::abs(int(pcm[i]) - int(pcm[i - 1])));
        }
        std::vector<double> written(pcm.begin(), pcm.end());
        for (double& value : written)
            value /= 32768.0;
        std::printf("%-14s %.3f s  %.1f LUFS  peak %.2f dBFS  first %d  last %d  largest step %d\n",
                    instrument.name.c_str(), double(pcm.size()) / SampleRate, Measure(written).integratedLufs,
                    20 * std::log10(peak / 32768.0), pcm.front(), pcm.back(), step);
    }
    return 0;
}
