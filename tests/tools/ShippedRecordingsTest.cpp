// Every recording the build ships, one case a scripture of the scripture
// table: it recites the whole text (its length against the text's count of
// characters: at a slow steady pace with pauses, 0.4 to 0.85 s a character;
// a cut text is far shorter), at -18 LUFS within 1 LU, without clipping.
// Measured with the build's own meter on the MP3 as sox decodes it.
#include "support/RunCommand.h"

#include <BuildInfo.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Scripture {
    std::string name;   // the case's name: "Scripture<id>"
    int id;
    bool local;
};

std::vector<Scripture> ShippedScriptures()
{
    std::ifstream table(WOODENFISH_ASSET_DIR "/tables/confucian.csv");
    std::vector<Scripture> rows;
    std::string line;
    std::getline(table, line);
    const std::regex row("^([0-9]+),[^,]*,[^,]*,([0-9]+)");
    for (std::smatch match; std::getline(table, line);)
        if (std::regex_search(line, match, row))
            rows.push_back({"Scripture" + match[1].str(), std::stoi(match[1]), match[2] == "1"});
    return rows;
}

// Chinese characters of the text: one syllable each.
int Syllables(int id)
{
    std::ifstream file(WOODENFISH_ASSET_DIR "/install/Book/" + std::to_string(id) + ".txt");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    int count = 0;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const unsigned char a = text[i], b = text[i + 1], c = text[i + 2];
        if ((a & 0xF0) == 0xE0) {
            const unsigned code = (a & 0x0F) << 12 | (b & 0x3F) << 6 | (c & 0x3F);
            count += code >= 0x4E00 && code <= 0x9FFF;
            i += 2;
        }
    }
    return count;
}

double Figure(const std::string& output, const std::string& name)
{
    std::smatch match;
    if (!std::regex_search(output, match, std::regex(name + "=(-?[0-9.]+)")))
        return -1e9;
    return std::stod(match[1]);
}

class ShippedRecordings : public ::testing::TestWithParam<Scripture> {};

} // namespace

TEST_P(ShippedRecordings, ReciteTheWholeTextAtOneLoudnessWithoutClipping)
{
    const Scripture& s = GetParam();
    const std::string file = std::string(WOODENFISH_INSTALL_DATA_DIR) +
                             (s.local ? "/Song/" : "/SongServer/woodenfish/") + std::to_string(s.id) + ".mp3";
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const CommandResult measured =
        RunCommand("sox -q '" + file + "' -t f32 -c 1 -r 22050 - | '" WOODENFISH_LOUDNESS "' 22050");
    ASSERT_EQ(measured.exitCode, 0) << measured.output;
    const double seconds = Figure(measured.output, "seconds");
    const int syllables = Syllables(s.id);
    ASSERT_GT(syllables, 100);
    EXPECT_GE(seconds / syllables, 0.4) << seconds << " s for " << syllables << " characters: text cut";
    EXPECT_LE(seconds / syllables, 0.85) << seconds << " s for " << syllables << " characters";
    EXPECT_NEAR(Figure(measured.output, "integrated_lufs"), -18, 1) << measured.output;
    EXPECT_LT(Figure(measured.output, "sample_peak_dbfs"), -0.5) << "clipping: " << measured.output;
    EXPECT_LT(Figure(measured.output, "true_peak_dbtp"), -1) << measured.output;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedRecordings, ::testing::ValuesIn(ShippedScriptures()),
                         [](const ::testing::TestParamInfo<Scripture>& info) { return info.param.name; });
