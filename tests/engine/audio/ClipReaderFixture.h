#pragma once
// Recordings played through the output tap: the small generated recordings of
// tests/data/audio, a player on a clip, what the output mixes next, and how
// far two runs of samples differ.
#include "engine/audio/AudioFixture.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Scene.h"

#include <BuildInfo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// Small generated recordings (sox synth, then lame at the rate named):
// a 300-2400 Hz chirp under a 523 Hz tone, stereo; a 220 Hz square, mono.
inline engine::AudioClip::Bytes Recording(const std::string& name)
{
    std::ifstream in((std::filesystem::path(WOODENFISH_ASSET_DIR).parent_path() / "tests" / "data" / "audio" / name),
                     std::ios::binary);
    return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
}

class ClipReaderTest : public AudioFixture {
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        engine::AudioSystem::SetTap([this](const float* block, int frames) { heard_.insert(heard_.end(), block, block + 2 * frames); });
    }

    engine::AudioPlayer* MakePlayer(const std::shared_ptr<engine::AudioClip>& clip)
    {
        auto* player = engine::Scene::Create("Player")->AddComponent<engine::AudioPlayer>();
        player->SetClip(clip);
        return player;
    }

    // What the output mixes in the next `frames` frames.
    std::vector<float> Hear(std::int64_t frames)
    {
        heard_.clear();
        engine::AudioSystem::Advance(double(frames) / engine::AudioClip::Frequency);
        return heard_;
    }

    // Index of the first sample where the two differ, -1 when they are the same.
    static std::int64_t FirstDifference(const std::vector<float>& a, const std::vector<float>& b)
    {
        if (a.size() != b.size())
            return std::int64_t(std::min(a.size(), b.size()));
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return std::int64_t(i);
        return -1;
    }

    // The largest difference between two runs of the same length.
    static double LargestDifference(const std::vector<float>& a, const std::vector<float>& b)
    {
        if (a.size() != b.size())
            return INFINITY;
        double largest = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            largest = std::max(largest, double(std::fabs(a[i] - b[i])));
        return largest;
    }

    static constexpr double OneStep = 1.0 / 32768; // of a 16-bit sample

    std::vector<float> heard_;
};
