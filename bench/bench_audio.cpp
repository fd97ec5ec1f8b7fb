// Audio figures: how long a one-shot waits between PlayOneShot and the mixer
// writing its first sample, on a sound device (SDL's dummy driver, which calls
// the mixer in real time like a sound card) and on the null device of headless
// runs; and what mixing costs with several one-shots sounding at once.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"

#include <BuildInfo.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

using namespace engine;

namespace {

std::shared_ptr<AudioClip> Knock()
{
    Paths::SetResourcesPath(std::string(WOODENFISH_ASSET_DIR) + "/resources");
    static auto clip = engine::Resources::LoadAudioClip("Audio/muyu_wood");
    return clip;
}

// Wall time from PlayOneShot until the device callback has mixed the voice's
// first frame. Sleeps between plays spread the calls over the callback period.
void BM_PlayToFirstMixedSample_Device(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::Open(AudioOutput::Device);
    auto clip = Knock();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pause(0, 12000);
    std::vector<double> delays;
    std::vector<double> mixerFrames;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        std::int64_t framesAtPlay = AudioSystem::Mixer().FramesMixed();
        auto start = std::chrono::steady_clock::now();
        VoiceId voice = AudioSystem::PlayOneShot(clip);
        std::int64_t first = -1;
        while (first < 0) {
            auto voiceState = AudioSystem::Mixer().State(voice);
            if (!voiceState)
                break;
            first = voiceState->firstMixedFrame;
        }
        auto end = std::chrono::steady_clock::now();
        double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        delays.push_back(seconds * 1000);
        mixerFrames.push_back(double(first - framesAtPlay));
        AudioSystem::Mixer().StopAllOneShots();
    }
    std::sort(delays.begin(), delays.end());
    double mean = 0, framesMean = 0;
    for (double d : delays)
        mean += d;
    for (double f : mixerFrames)
        framesMean += f;
    mean /= double(delays.size());
    framesMean /= double(mixerFrames.size());
    state.counters["wait_ms_mean"] = mean;
    state.counters["wait_ms_p50"] = delays[delays.size() / 2];
    state.counters["wait_ms_max"] = delays.back();
    state.counters["wait_frames_mean"] = mean * AudioClip::Frequency / 1000;
    state.counters["mixer_frames_before_first"] = framesMean;
    state.counters["device_buffer_ms"] = 1000.0 * AudioSystem::DeviceBufferFrames / AudioClip::Frequency;
    AudioSystem::Close();
}
BENCHMARK(BM_PlayToFirstMixedSample_Device)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// Headless: the frame step mixes right after the frame's updates, so a one-shot
// played during a frame sounds from the first frame that step mixes.
void BM_PlayToFirstMixedSample_Null(benchmark::State& state)
{
    AudioSystem::Open(AudioOutput::Null);
    auto clip = Knock();
    double frames = 0;
    for (auto _ : state) {
        AudioSystem::Advance(1.0 / 90);
        std::int64_t framesAtPlay = AudioSystem::Mixer().FramesMixed();
        VoiceId voice = AudioSystem::PlayOneShot(clip);
        AudioSystem::Advance(1.0 / 90);
        frames += double(AudioSystem::Mixer().State(voice)->firstMixedFrame - framesAtPlay);
        AudioSystem::Mixer().StopAllOneShots();
    }
    state.counters["mixer_frames_before_first"] = frames / double(state.iterations());
    AudioSystem::Close();
}
BENCHMARK(BM_PlayToFirstMixedSample_Null)->Iterations(100);

// One device block (512 frames, 10.67 ms of sound) with N looping voices; pitch
// off 1 so every frame interpolates, as a pitched music channel would.
void BM_MixBlock(benchmark::State& state)
{
    const int voices = int(state.range(0));
    auto clip = Knock();
    AudioMixer mixer;
    std::vector<VoiceId> ids;
    for (int i = 0; i < voices; ++i) {
        VoiceId id = mixer.CreateVoice();
        mixer.SetClip(id, clip);
        mixer.SetLoop(id, true);
        mixer.SetPitch(id, 1.0f + 0.01f * float(i));
        mixer.SetPosition(id, double(i * 1000));
        mixer.Play(id);
        ids.push_back(id);
    }
    std::vector<float> block(size_t(AudioSystem::DeviceBufferFrames) * 2);
    for (auto _ : state) {
        mixer.Mix(block.data(), AudioSystem::DeviceBufferFrames);
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * AudioSystem::DeviceBufferFrames);
    state.counters["block_ms_of_sound"] = 1000.0 * AudioSystem::DeviceBufferFrames / AudioClip::Frequency;
}
BENCHMARK(BM_MixBlock)->Arg(0)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
