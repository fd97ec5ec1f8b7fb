// The real binary keeps the merit history: strikes either side of local
// midnight land on two days, which a later run shows and --export-history
// writes as CSV; the day's count and an open history move on at midnight.
#include "support/AppProcess.h"

#include "app/data/HistoryCsv.h"
#include "engine/storage/FileSystem.h"

#include <gtest/gtest.h>

#include <string>

TEST(HistoryRun, StrikesEitherSideOfMidnightAreTwoDaysAfterARestart)
{
    AppProcess app;
    // Signed in a few seconds before midnight; two strikes, then three after it.
    AppRun first = app.RunScript(AppProcess::SignInScript +
                                     "press Mask\nwait 0.3\npress Mask\nwait 0.3\nexpect DayValue 2\n"
                                     "wait 8\nexpect DayValue 0\nexpect TotalValue 2\n"
                                     "press Mask\nwait 0.3\npress Mask\nwait 0.3\npress Mask\nwait 0.3\n"
                                     "expect DayValue 3\nexpect TotalValue 5\nquit\n",
                                 AppProcess::SmallFrame + " --clock 2026-12-23T23:59:50");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    const std::string csv = app.Folder() + "/days.csv";
    AppRun exported = AppProcess::Run("--data-dir " + app.DataDir() + " --export-history " + csv);
    ASSERT_EQ(exported.exitCode, 0) << exported.output;
    EXPECT_NE(exported.output.find("2 days of merit written to " + csv), std::string::npos) << exported.output;
    std::string error;
    auto text = engine::FileSystem::ReadAll(csv, error);
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(*text, "date,merit,strikes,automatic,granted\n"
                     "2026-12-23,2,2,0,0\n"
                     "2026-12-24,3,3,0,0\n");

    // The next day's run shows both in its streak, opened with the H key.
    AppRun second = app.RunScript(AppProcess::ReopenScript + "key h\nwait 0.3\nexpect StreakValue 2\nexpect LongestValue 2 天\nquit\n",
                                  AppProcess::SmallFrame + " --clock 2026-12-24T09:00:00");
    EXPECT_EQ(second.exitCode, 0) << second.output;
}

TEST(HistoryRun, AnOpenHistoryMovesOnToTheNewDayAtMidnight)
{
    AppProcess app;
    AppRun run = app.RunScript(AppProcess::SignInScript +
                                   "press Mask\nwait 0.3\nkey h\nwait 0.3\n"
                                   "expect StreakValue 1\nexpect FirstBarDate 12月2日\nexpect YearValue 2026年\n"
                                   "wait 8\n"
                                   "expect FirstBarDate 12月3日\nexpect StreakValue 1\nexpect YearValue 2027年\nquit\n",
                               AppProcess::SmallFrame + " --clock 2026-12-31T23:59:50");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(HistoryRun, AnExportThatCannotBeWrittenSaysWhyAndFails)
{
    AppProcess app;
    AppRun run = AppProcess::Run("--data-dir " + app.DataDir() + " --export-history " + app.Folder() + "/no/such/folder/days.csv");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("cannot write the merit history to"), std::string::npos) << run.output;
}
