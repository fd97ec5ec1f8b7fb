#pragma once
// The null audio output on a stepped clock (the engine's frame mixes the
// frame's unscaled duration), and clips made of known samples.
#include "support/SceneFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <vector>

class AudioFixture : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        engine::AudioSystem::Open(engine::AudioOutput::Null);
    }

    // `frames` frames whose left and right samples are both `value`.
    static std::shared_ptr<engine::AudioClip> Constant(const char* name, int frames, float value)
    {
        return engine::AudioClip::FromSamples(name, std::vector<float>(size_t(frames) * 2, value));
    }
    // Sample i is i / frames, so a mixed value tells the position it came from.
    static std::shared_ptr<engine::AudioClip> Ramp(const char* name, int frames)
    {
        std::vector<float> samples(size_t(frames) * 2);
        for (int i = 0; i < frames; ++i)
            samples[size_t(2 * i)] = samples[size_t(2 * i + 1)] = float(i) / float(frames);
        return engine::AudioClip::FromSamples(name, std::move(samples));
    }
    static engine::AudioPlayer* MakePlayer() { return engine::Scene::Create("Player")->AddComponent<engine::AudioPlayer>(); }
};
