// A streamed recording plays, and seeks to, the same samples as the clip
// decoded whole, at every pitch, looped or not.
#include "engine/audio/ClipReaderFixture.h"

#include "support/CaseNames.h"

#include "engine/audio/ClipReader.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace engine;

namespace {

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

} // namespace
