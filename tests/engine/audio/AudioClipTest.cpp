/*
 * Checks that WAV, Ogg and MP3 data decode to clips of the expected length and peak, and that bad
 * input gives a null clip. Clips come either through Resources, which finds them by name under the
 * resources folder, or straight from bytes in memory through AudioClip::Decode. For the WAV the
 * expected peak is worked out from the file's own bytes, and the MP3 is built here frame by frame.
 */
#include "AudioFixture.h"

#include "support/LogCapture.h"

#include "engine/platform/Paths.h"
#include "engine/resources/Resources.h"

#include <BuildInfo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

using namespace engine;

namespace {

std::string DataFile(const char* name)
{
    // From the source tree, whatever the working folder of the run.
    return (std::filesystem::path(WOODENFISH_ASSET_DIR).parent_path() / "tests" / "data" / "audio" / name).string();
}

std::vector<char> ReadAll(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// MPEG-1 layer III frames, 128 kbit/s, 48 kHz, mono, with empty side information: silence.
std::vector<unsigned char> SilentMp3(int frames)
{
    std::vector<unsigned char> bytes;
    for (int i = 0; i < frames; ++i) {
        // At 128 kbit/s and 48 kHz a frame is 144 * 128000 / 48000 = 384 bytes long; with another
        // size the next header wouldn't be where the decoder looks for it.
        std::vector<unsigned char> frame(384, 0);
        frame[0] = 0xFF;
        frame[1] = 0xFB;
        frame[2] = 0x94;
        frame[3] = 0xC0;
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

class AudioClipTest : public AudioFixture {
protected:
    void SetUp() override
    {
        AudioFixture::SetUp();
        Paths::SetResourcesPath(std::string(WOODENFISH_ASSET_DIR) + "/resources");
    }
};

TEST_F(AudioClipTest, WavResourceDecodesToStereoAtTheMixerRate)
{
    auto clip = engine::Resources::LoadAudioClip("Audio/muyu_wood");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "muyu_wood");
    EXPECT_EQ(clip->Samples(), 28800); // 0.6 s at 48 kHz
    EXPECT_NEAR(clip->Length(), 0.6f, 1e-6);
    // The peak the file holds: its largest 16-bit sample after the 44-byte header.
    std::ifstream file(std::string(WOODENFISH_ASSET_DIR) + "/resources/Audio/muyu_wood.wav", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 44u);
    int written = 0;
    // Low byte first. The casts to uint8_t keep a low byte of 0x80 or more from being
    // sign-extended over the high one, and widening to int before abs lets -32768 become 32768.
    // The i + 1 test leaves out an odd last byte.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
        written = std::max(written, std::abs(int(std::int16_t(std::uint8_t(bytes[i]) | (std::uint8_t(bytes[i + 1]) << 8)))));
    EXPECT_NEAR(clip->Peak(), float(written) / 32768.0f, 0.002f);
    // A mono file plays the same on both sides.
    for (std::int64_t i = 0; i < clip->Samples(); i += 997)
        ASSERT_EQ(clip->Data()[2 * i], clip->Data()[2 * i + 1]);
}

TEST_F(AudioClipTest, ALoadedResourceIsSharedWhileHeld)
{
    auto first = engine::Resources::LoadAudioClip("Audio/hand_drum");
    // The first pointer is still held here, so the same object has to come back rather than a
    // second decoding.
    auto second = engine::Resources::LoadAudioClip("Audio/hand_drum");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(engine::Resources::LoadAudioClip("Audio/no_such_sound"), nullptr);
}

TEST_F(AudioClipTest, OggDecodesFromMemory)
{
    auto bytes = ReadAll(DataFile("knock.ogg"));
    ASSERT_FALSE(bytes.empty());
    auto clip = AudioClip::Decode(bytes.data(), bytes.size(), "knock");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 28800);
    EXPECT_GT(clip->Peak(), 0.5f);
    EXPECT_LT(clip->Peak(), 0.8f);
}

TEST_F(AudioClipTest, Mp3DecodesFromMemory)
{
    auto bytes = SilentMp3(40); // 40 × 1152 frames
    auto clip = AudioClip::Decode(bytes.data(), bytes.size(), "silence");
    ASSERT_NE(clip, nullptr);
    // 40 * 1152 / 48000 is 0.96 s; the lower bound leaves room for a few frames of 0.024 s to go
    // missing.
    EXPECT_GT(clip->Length(), 0.8f);
    EXPECT_LT(clip->Length(), 1.0f);
    EXPECT_LT(clip->Peak(), 1e-4f);
}

TEST_F(AudioClipTest, UndecodableBytesLogAndGiveNoClip)
{
    LogCapture log;
    const char garbage[] = "this is not a sound file at all, not even close";
    EXPECT_EQ(AudioClip::Decode(garbage, sizeof garbage, "garbage"), nullptr);
    EXPECT_EQ(AudioClip::Decode(nullptr, 0, "empty"), nullptr);
    // One error for each Decode, the empty input included. This check has to stop the test on
    // failure, since Errors()[0] is read next.
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("garbage"), std::string::npos);
    EXPECT_EQ(AudioClip::LoadFile("/nonexistent/file.wav"), nullptr);
}

} // namespace
