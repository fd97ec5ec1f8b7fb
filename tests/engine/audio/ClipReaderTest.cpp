#include "AudioFixture.h"

#include "support/CaseNames.h"
#include "support/LogCapture.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/ClipReader.h"
#include "engine/core/Scene.h"

#include <BuildInfo.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using namespace engine;

namespace {

// Small generated recordings (sox synth, then lame at the rate named):
// a 300-2400 Hz chirp under a 523 Hz tone, stereo; a 220 Hz square, mono.
AudioClip::Bytes Recording(const std::string& name)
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
        AudioSystem::SetTap([this](const float* block, int frames) { heard_.insert(heard_.end(), block, block + 2 * frames); });
    }

    AudioPlayer* MakePlayer(const std::shared_ptr<AudioClip>& clip)
    {
        auto* player = Scene::Create("Player")->AddComponent<AudioPlayer>();
        player->SetClip(clip);
        return player;
    }

    // What the output mixes in the next `frames` frames.
    std::vector<float> Hear(std::int64_t frames)
    {
        heard_.clear();
        AudioSystem::Advance(double(frames) / AudioClip::Frequency);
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

struct PlayCase {
    std::string name;
    std::string file;
    float pitch;
    bool loop;
};

class StreamedPlaybackTest : public ClipReaderTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(StreamedPlaybackTest, PlaysTheSamplesOfTheClipDecodedWhole)
{
    const PlayCase c = GetParam();
    auto bytes = Recording(c.file);
    auto decoded = AudioClip::Decode(bytes->data(), bytes->size(), "decoded");
    auto streamed = AudioClip::Stream(bytes, "streamed");
    ASSERT_NE(decoded, nullptr);
    ASSERT_NE(streamed, nullptr);
    ASSERT_TRUE(streamed->Streamed());
    EXPECT_EQ(streamed->Data(), nullptr) << "nothing decoded is kept by the clip";
    ASSERT_EQ(streamed->Samples(), decoded->Samples());
    ASSERT_GT(decoded->Samples(), 4 * ClipReader::BlockFrames) << "the run crosses blocks";

    // Each on its own, then both at once (a one-shot of the recording over it).
    std::vector<float> runs[2];
    const std::int64_t frames = decoded->Samples() * 3 / 2 + 1000; // past the end, or round the loop
    int run = 0;
    for (const auto& clip : {decoded, streamed}) {
        AudioPlayer* player = MakePlayer(clip);
        player->SetPitch(c.pitch);
        player->SetLoop(c.loop);
        player->Play();
        runs[run++] = Hear(frames);
        player->Stop();
    }
    EXPECT_EQ(FirstDifference(runs[0], runs[1]), -1);
}

INSTANTIATE_TEST_SUITE_P(Recordings, StreamedPlaybackTest,
                         ::testing::Values(PlayCase{"Stereo", "chirp-stereo-48k.mp3", 1, false},
                                           PlayCase{"Mono", "square-mono-48k.mp3", 1, false},
                                           PlayCase{"StereoLooping", "chirp-stereo-48k.mp3", 1, true},
                                           PlayCase{"StereoFaster", "chirp-stereo-48k.mp3", 2.37f, true},
                                           PlayCase{"MonoSlower", "square-mono-48k.mp3", 0.61f, false}),
                         CaseName());

class StreamedSeekTest : public ClipReaderTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StreamedSeekTest, LandsOnTheSameSampleAsInTheClipDecodedWhole)
{
    auto bytes = Recording(GetParam());
    auto decoded = AudioClip::Decode(bytes->data(), bytes->size(), "decoded");
    auto streamed = AudioClip::Stream(bytes, "streamed");
    ASSERT_TRUE(decoded && streamed && streamed->Streamed());
    AudioPlayer* player = MakePlayer(streamed);
    player->Play();
    Hear(20000);
    // Back, forward inside a block, across blocks, to a block's edge, the start, near the end.
    // The decoder starts afresh a few MP3 frames before the target, so the
    // first few hundred samples after a seek may round to the neighbouring
    // 16-bit step; one frame early or late would differ by far more.
    const std::int64_t targets[] = {5000, 5100, 30000, ClipReader::BlockFrames, 0, 1, decoded->Samples() - 300};
    const int listen = 256;
    for (std::int64_t target : targets) {
        player->SetTimeSamples(target);
        std::vector<float> heard = Hear(listen);
        std::vector<float> expected(decoded->Data() + target * 2, decoded->Data() + (target + listen) * 2);
        EXPECT_LE(LargestDifference(heard, expected), OneStep) << "after a seek to " << target;
        EXPECT_EQ(player->TimeSamples(), target + listen);
    }
}

INSTANTIATE_TEST_SUITE_P(Recordings, StreamedSeekTest,
                         ::testing::Values("chirp-stereo-48k.mp3", "square-mono-48k.mp3"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return LettersAndDigits(info.param.substr(0, info.param.find('.')));
                         });

TEST_F(ClipReaderTest, PausedStreamGoesOnFromTheSameSample)
{
    auto bytes = Recording("square-mono-48k.mp3");
    auto decoded = AudioClip::Decode(bytes->data(), bytes->size(), "decoded");
    AudioPlayer* player = MakePlayer(AudioClip::Stream(bytes, "streamed"));
    player->Play();
    std::vector<float> before = Hear(9000);
    player->Pause();
    Hear(5000);
    player->UnPause();
    std::vector<float> after = Hear(9000);
    before.insert(before.end(), after.begin(), after.end());
    std::vector<float> expected(decoded->Data(), decoded->Data() + 18000 * 2);
    EXPECT_EQ(FirstDifference(before, expected), -1);
}

TEST_F(ClipReaderTest, AnotherRateStreamsResampledToTheClipRate)
{
    auto bytes = Recording("chirp-stereo-44k.mp3");
    auto decoded = AudioClip::Decode(bytes->data(), bytes->size(), "decoded");
    auto streamed = AudioClip::Stream(bytes, "streamed");
    ASSERT_TRUE(decoded && streamed && streamed->Streamed());
    // The same length within a frame per thousand, and the same sound, not
    // shifted: the two resample a little differently (a few per cent of full
    // scale on a 2 kHz tone; shifted by a few frames, ten times that).
    EXPECT_NEAR(double(streamed->Samples()), double(decoded->Samples()), decoded->Samples() / 1000.0);
    std::vector<float> all = streamed->AllSamples();
    const std::size_t middle = std::size_t(decoded->Samples() / 2) * 2, length = 4000;
    ASSERT_GE(all.size(), middle + length);
    std::vector<float> heard(all.begin() + long(middle), all.begin() + long(middle + length));
    std::vector<float> expected(decoded->Data() + middle, decoded->Data() + middle + length);
    EXPECT_LT(LargestDifference(heard, expected), 0.05);
}

TEST_F(ClipReaderTest, OtherFormatsAreDecodedWholeAndGarbageGivesNoClip)
{
    std::ifstream in(std::string(WOODENFISH_ASSET_DIR) + "/resources/Audio/muyu_wood.wav", std::ios::binary);
    auto wav = std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                 std::istreambuf_iterator<char>());
    auto clip = AudioClip::Stream(wav, "wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->Streamed());
    EXPECT_EQ(clip->Samples(), 28800);

    LogCapture log;
    // A frame header's first bytes, then nothing that decodes.
    auto garbage = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{0xFF, 0xFB, 0x00, 0x01, 0x02});
    EXPECT_EQ(AudioClip::Stream(garbage, "garbage"), nullptr);
    EXPECT_EQ(AudioClip::Stream(nullptr, "nothing"), nullptr);
    EXPECT_EQ(log.Errors().size(), 2u);
}

} // namespace
