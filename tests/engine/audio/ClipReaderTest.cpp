/*
 * Compares clips streamed from compressed bytes with the same bytes decoded in one go. Streamed
 * sound is heard through the fixture's tap or read with AllSamples; both are interleaved stereo,
 * so offsets count two floats to a frame. Input that isn't streamed is either decoded whole or
 * gives no clip.
 */
#include "engine/audio/ClipReaderFixture.h"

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

TEST_F(ClipReaderTest, PausedStreamGoesOnFromTheSameSample)
{
    auto bytes = Recording("square-mono-48k.mp3");
    auto decoded = AudioClip::Decode(bytes->data(), bytes->size(), "decoded");
    AudioPlayer* player = MakePlayer(AudioClip::Stream(bytes, "streamed"));
    player->Play();
    std::vector<float> before = Hear(9000);
    player->Pause();
    // Mixes 5000 frames of the pause and throws them away; if the stream ran on meanwhile, the
    // next run would start at frame 14000 instead of 9000.
    Hear(5000);
    player->UnPause();
    std::vector<float> after = Hear(9000);
    before.insert(before.end(), after.begin(), after.end());
    // Two runs of 9000 frames, two floats each. The recording is already at the clip rate, so
    // nothing needs resampling and the samples can be asked to match exactly.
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
    // Halving the frames before doubling keeps the start even, on a left sample; 4000 floats are
    // 2000 frames from the middle on.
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
    // One error each: a null pointer counts as a failed clip too, just like bytes that don't
    // decode.
    EXPECT_EQ(log.Errors().size(), 2u);
}

} // namespace
