// The real binary, headless: the choices of the three lists and the two
// switches, made in one run, are what the next run starts with.
#include "support/AppProcess.h"

#include "app/data/StoreFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

// The store's fixture for its decoder of the player record, which the test
// reads with plain nettle calls after the runs.
class ChoicesRun : public StoreFixture {
protected:
    static nlohmann::json StoredRecord(const AppProcess& app)
    {
        std::ifstream file(app.DataDir() + "/json/woodenfish.tavvel");
        std::stringstream text;
        text << file.rdbuf();
        std::string failure;
        auto plain = DecodeWithNettle(text.str(), &failure);
        EXPECT_TRUE(plain) << failure;
        return plain ? nlohmann::json::parse(*plain) : nlohmann::json{};
    }
};

TEST_F(ChoicesRun, EveryChoiceAndSwitchSurvivesARestart)
{
    AppProcess app;
    AppRun first = app.RunScript(AppProcess::SignInScript +
                                 "click MusicBtn\nwait 0.2\nclick SoundBtn#3\nclick CloseBtn\nwait 0.2\n"
                                 "click BGBtn\nwait 0.2\nclick SoundBtn#2\nclick CloseBtn\nwait 0.2\n"
                                 "click TextBtn\nwait 0.2\nclick SoundBtn#2\nclick CloseBtn\nwait 0.2\n"
                                 "click SettingBtn\nwait 0.2\nclick SoundBtn\nclick VibrateBtn\nclick CloseBtn\nwait 0.3\n"
                                 "quit\n",
                                 AppProcess::SmallFrame);
    ASSERT_EQ(first.exitCode, 0) << first.output;

    AppRun second = app.RunScript(AppProcess::ReopenScript + "press Mask\nwait 0.3\nexpect Item0 福报+1\nquit\n", AppProcess::SmallFrame);
    ASSERT_EQ(second.exitCode, 0) << second.output;

    nlohmann::json record = StoredRecord(app);
    EXPECT_EQ(record.value("musicId", -1), 3);
    EXPECT_EQ(record.value("sceneId", -1), 2);
    EXPECT_EQ(record.value("textId", -1), 2);
    EXPECT_EQ(record.value("sound", -1), 0);
    EXPECT_EQ(record.value("vibrate", -1), 0);
    EXPECT_EQ(record.value("dayValue", -1), 1) << "the second run's strike counted";
}
