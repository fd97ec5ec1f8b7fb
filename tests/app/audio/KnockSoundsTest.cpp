// The knock sounds of the sound table, as shipped, are equally loud (within
// 1 LU of one another) and none clips: choosing a bowl over a wood block
// changes the sound, not the volume.
#include "engine/audio/AudioFixture.h"

#include "engine/audio/Loudness.h"

#include <BuildInfo.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The `path` column of the shipped sound table.
std::vector<std::string> KnockNames()
{
    std::ifstream table(WOODENFISH_ASSET_DIR "/tables/sound.csv");
    std::vector<std::string> names;
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line))
        if (auto comma = line.rfind(','); comma != std::string::npos)
            names.push_back(line.substr(comma + 1));
    return names;
}

} // namespace

using KnockSounds = AudioFixture;

TEST_F(KnockSounds, AllAreOneLoudnessAndNoneClips)
{
    const std::vector<std::string> names = KnockNames();
    ASSERT_EQ(names.size(), 5u);
    std::vector<double> loudness;
    for (const std::string& name : names) {
        auto clip = engine::AudioClip::LoadFile(WOODENFISH_ASSET_DIR "/resources/Audio/" + name + ".wav");
        ASSERT_TRUE(clip) << name;
        // The files are mono; the clip holds them on both channels.
        std::vector<float> left;
        for (std::int64_t i = 0; i < clip->Samples(); ++i)
            left.push_back(clip->Data()[i * engine::AudioClip::Channels]);
        const auto figures = engine::Loudness::Measure(left, 1, engine::AudioClip::Frequency);
        EXPECT_LT(figures.truePeakDb, -1) << name;
        loudness.push_back(figures.integratedLufs);
    }
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LE(*loudest - *quietest, 2.0) << "all within 1 LU of the middle";
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_NEAR(loudness[i], (*loudest + *quietest) / 2, 1.0) << names[i];
}
