// A playing clip's position follows the stepped clock exactly, whatever the
// step and the pitch.
#include "engine/audio/AudioFixture.h"

#include "support/CaseNames.h"

#include <cstdint>

using namespace engine;

namespace {

struct StepCase {
    float step;      // seconds per frame
    int frames;
    float pitch;
    std::int64_t expected; // frames into the clip afterwards
};

class AudioPositionTest : public AudioFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(AudioPositionTest, PositionFollowsTheSteppedClockExactly)
{
    const StepCase c = GetParam();
    AudioPlayer* player = MakePlayer();
    player->SetClip(Constant("long", 10 * AudioClip::Frequency, 0.1f));
    player->SetPitch(c.pitch);
    player->Play();
    Frames(c.frames, c.step);
    EXPECT_EQ(player->TimeSamples(), c.expected);
    EXPECT_NEAR(player->Time(), float(c.expected) / AudioClip::Frequency, 1e-5);
    EXPECT_TRUE(player->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Steps, AudioPositionTest,
                         ::testing::Values(StepCase{0.02f, 50, 1, 48000},          // float steps that are not whole frames
                                           StepCase{1.0f / 90, 90, 1, 48000},      // the app's frame rate
                                           StepCase{1.0f / 90, 45, 2, 48000},      // double speed
                                           StepCase{0.1f, 10, 0.5f, 24000},        // half speed
                                           StepCase{0.25f, 1, 1.5f, 18000}),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                             return "Frames" + NumberName(info.param.frames) + "Pitch" + NumberName(info.param.pitch);
                         });

} // namespace
