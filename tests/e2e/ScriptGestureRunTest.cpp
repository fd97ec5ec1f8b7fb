/*
 * Plays pointer gestures through the real binary and judges each run by exit code and output: 0
 * when the script got through, 2 with the line's number when a line can't be carried out.
 */
#include "support/AppProcess.h"

#include <gtest/gtest.h>

TEST(ScriptGestureRun, DragHoldAndScrollRunInTheRealApp)
{
    AppProcess app;
    AppRun run = app.RunScript("frames 2\ndrag StartTitle 0 40 0.1\nhold StartTitle 0.1\nscroll StartTitle -1\n"
                               "expect StartTitle#1 木鱼\nquit\n");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(ScriptGestureRun, AMatchBeyondTheLastStopsWithTwo)
{
    AppProcess app;
    AppRun run = app.RunScript("frames 1\nclick StartTitle#9\nquit\n");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("script.txt:2: no active object \"StartTitle#9\""), std::string::npos) << run.output;
}

TEST(ScriptGestureRun, ADragWithoutItsDistanceStopsWithTwo)
{
    AppProcess app;
    AppRun run = app.RunScript("drag StartTitle 5\nquit\n");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("script.txt:1: \"drag\" needs NAME DX DY [SECONDS]"), std::string::npos) << run.output;
}
