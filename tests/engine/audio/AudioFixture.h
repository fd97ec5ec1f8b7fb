#pragma once
// The null audio output on a stepped clock, and clips made of known samples.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <vector>

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Scene::Clear();
        engine::Time::Reset();
        engine::AudioSystem::Open(engine::AudioOutput::Null);
        engine::AudioSystem::Mixer().StopAllOneShots();
    }
    void TearDown() override
    {
        engine::AudioSystem::SetTap({});
        engine::AudioSystem::Mixer().StopAllOneShots();
        engine::Scene::Clear();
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

    // Frames of the frame loop: the clock advances, then the null device mixes.
    static void StepFrames(int frames, float step)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Time::Advance(step);
            engine::AudioSystem::Update();
        }
    }
};
