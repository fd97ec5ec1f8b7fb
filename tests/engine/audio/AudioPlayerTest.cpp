/*
 * Plays clips of known samples on a null output and reads back the play position, the mixed
 * samples and the announced events. Frames runs engine frames and mixes their unscaled duration,
 * while AudioSystem::Advance mixes a span directly, down to a single sample frame. A tap copies
 * the block just mixed into heard as left and right pairs, so it has to be set before the Advance
 * it is to record.
 */
#include "AudioFixture.h"

#include "support/CaseNames.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Scene.h"

#include <cmath>

using namespace engine;

namespace {

class AudioPlayerTest : public AudioFixture {};

TEST_F(AudioPlayerTest, TimeScaleDoesNotSlowSound)
{
    AudioPlayer* player = MakePlayer();
    player->SetClip(Constant("long", AudioClip::Frequency, 0.1f));
    player->Play();
    Time::SetTimeScale(0);
    // Ten frames of 0.05 s are 0.5 s of unscaled time, so half a second of sound must pass
    // although scaled time stands still.
    Frames(10, 0.05f);
    EXPECT_EQ(player->TimeSamples(), AudioClip::Frequency / 2);
}

TEST_F(AudioPlayerTest, LoopWrapsAndAnEndedClipRewindsAndStops)
{
    AudioPlayer* looping = MakePlayer();
    AudioPlayer* once = MakePlayer();
    auto clip = Constant("half", AudioClip::Frequency / 2, 0.1f);
    looping->SetClip(clip);
    once->SetClip(clip);
    looping->SetLoop(true);
    looping->Play();
    once->Play();
    // 0.75 s is 36000 frames on a clip of 24000: the looping player is 12000 into its second
    // round, the other one has ended and gone back to 0.
    Frames(3, 0.25f);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_EQ(looping->TimeSamples(), AudioClip::Frequency / 4);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_EQ(once->TimeSamples(), 0);
}

TEST_F(AudioPlayerTest, PauseKeepsThePlaceStopRewinds)
{
    AudioPlayer* player = MakePlayer();
    player->SetClip(Constant("long", 4 * AudioClip::Frequency, 0.1f));
    player->Play();
    Frames(1, 0.5f);
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    // Two seconds pass without moving the position from 24000, and the half second after the next
    // Play takes it to 48000.
    Frames(4, 0.5f);
    EXPECT_EQ(player->TimeSamples(), AudioClip::Frequency / 2);
    player->Play();
    Frames(1, 0.5f);
    EXPECT_EQ(player->TimeSamples(), AudioClip::Frequency);
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->TimeSamples(), 0);
}

TEST_F(AudioPlayerTest, SeekingPlaysFromTheExactFrame)
{
    const int length = 1000;
    AudioPlayer* player = MakePlayer();
    player->SetClip(Ramp("ramp", length));
    std::vector<float> heard;
    AudioSystem::SetTap([&](const float* samples, int frames) { heard.assign(samples, samples + frames * 2); });
    player->SetTimeSamples(400);
    player->Play();
    // Three frames give six floats, so heard[4] is the left sample of the third, clip frame 402,
    // and the position rests on 403, the next to be played.
    AudioSystem::Advance(3.0 / AudioClip::Frequency);
    ASSERT_EQ(heard.size(), 6u);
    EXPECT_FLOAT_EQ(heard[0], 400.0f / length);
    EXPECT_FLOAT_EQ(heard[1], 400.0f / length);
    EXPECT_FLOAT_EQ(heard[4], 402.0f / length);
    EXPECT_EQ(player->TimeSamples(), 403);

    // Half speed interpolates between neighbouring frames.
    player->SetPitch(0.5f);
    player->SetTime(100.0f / AudioClip::Frequency);
    AudioSystem::Advance(2.0 / AudioClip::Frequency);
    EXPECT_FLOAT_EQ(heard[0], 100.0f / length);
    // The second output frame falls midway between clip frames 100 and 101, which on a ramp is
    // 100.5 / 1000.
    EXPECT_FLOAT_EQ(heard[2], 100.5f / length);
}

TEST_F(AudioPlayerTest, ANewClipStopsAndRewinds)
{
    AudioPlayer* player = MakePlayer();
    player->SetClip(Constant("a", AudioClip::Frequency, 0.1f));
    player->Play();
    Frames(1, 0.3f);
    player->SetClip(Constant("b", AudioClip::Frequency, 0.1f));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->TimeSamples(), 0);
    player->SetClip(nullptr);
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AudioPlayerTest, OneShotsOverlapAndLeaveThePlayerAlone)
{
    AudioPlayer* player = MakePlayer();
    player->SetClip(Constant("music", 4 * AudioClip::Frequency, 0.125f));
    player->Play();
    auto knock = Constant("knock", AudioClip::Frequency / 10, 0.25f);
    std::vector<float> heard;
    AudioSystem::SetTap([&](const float* samples, int frames) { heard.assign(samples, samples + frames * 2); });

    AudioSystem::PlayOneShot(knock);
    // The knock is 0.1 s long, so after 0.05 s the first is still sounding when the second starts.
    AudioSystem::Advance(0.05);
    AudioPlayer::PlayClipAtPoint(knock, {0, 0, 0});
    EXPECT_EQ(AudioSystem::Mixer().OneShotCount(), 2);
    AudioSystem::Advance(1.0 / AudioClip::Frequency);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(heard[0], 0.125f + 0.25f + 0.25f); // music and both knocks at once

    AudioSystem::Advance(0.2);
    EXPECT_EQ(AudioSystem::Mixer().OneShotCount(), 0);
    EXPECT_TRUE(player->IsPlaying());
    // 0.05 s and 0.2 s make 12000 frames, and the single frame mixed between them makes 12001.
    EXPECT_EQ(player->TimeSamples(), std::int64_t(0.25 * AudioClip::Frequency) + 1);
}

TEST_F(AudioPlayerTest, LoudMixesAreClippedToFullScale)
{
    auto loud = Constant("loud", 100, 0.6f);
    std::vector<float> heard;
    AudioSystem::SetTap([&](const float* samples, int frames) { heard.assign(samples, samples + frames * 2); });
    AudioSystem::PlayOneShot(loud);
    AudioSystem::PlayOneShot(loud);
    // Two voices of 0.6 add up to 1.2, which has to come out as 1.
    AudioSystem::Advance(1.0 / AudioClip::Frequency);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FLOAT_EQ(heard[0], 1.0f);
}

TEST_F(AudioPlayerTest, AOneShotSoundsFromTheNextMixedFrame)
{
    // Moves the mixer's count on to 480 first, so that a voice stamped with 0 would be told from
    // one stamped with the running count.
    AudioSystem::Advance(0.01);
    std::int64_t before = AudioSystem::Mixer().FramesMixed();
    VoiceId voice = AudioSystem::PlayOneShot(Constant("knock", 1000, 0.2f));
    AudioSystem::Advance(1.0 / AudioClip::Frequency);
    auto state = AudioSystem::Mixer().State(voice);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->firstMixedFrame, before);
}

TEST_F(AudioPlayerTest, TheRecorderHearsWhatPlays)
{
    AudioRecorder recorder;
    AudioPlayer* player = MakePlayer();
    player->SetClip(Constant("song", AudioClip::Frequency, 0.1f));
    player->SetLoop(true);
    player->Play();
    player->Pause();
    player->Pause(); // not playing: nothing to announce
    AudioSystem::PlayOneShot(Constant("knock", 100, 0.1f), 0.5f);
    player->Stop();

    EXPECT_EQ(recorder.ClipNames(AudioEventType::OneShot), std::vector<std::string>{"knock"});
    EXPECT_EQ(recorder.ClipNames(AudioEventType::Play), std::vector<std::string>{"song"});
    EXPECT_EQ(recorder.Count(AudioEventType::Pause), 1);
    EXPECT_EQ(recorder.Count(AudioEventType::Stop), 1);
    // In order: Play, Pause, OneShot, Stop, which makes the one-shot event 2. Stop is announced
    // even though the player was paused.
    ASSERT_EQ(recorder.Events().size(), 4u);
    EXPECT_TRUE(recorder.Events()[0].loop);
    EXPECT_FLOAT_EQ(recorder.Events()[2].volume, 0.5f);
}

TEST_F(AudioPlayerTest, ADestroyedPlayerFallsSilent)
{
    AudioPlayer* player = MakePlayer();
    player->SetClip(Constant("song", AudioClip::Frequency, 0.5f));
    player->Play();
    // Taken now because the player is gone after the flush, while its id can still be looked up
    // and must find nothing.
    VoiceId voice = player->Voice();
    Scene::Destroy(player->Owner());
    Scene::FlushDestroyed();
    EXPECT_FALSE(AudioSystem::Mixer().State(voice).has_value());
    std::vector<float> heard;
    AudioSystem::SetTap([&](const float* samples, int frames) { heard.assign(samples, samples + frames * 2); });
    AudioSystem::Advance(1.0 / AudioClip::Frequency);
    // With no voice left the mixer still delivers a block, one frame of silence.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], 0.0f);
}

} // namespace
