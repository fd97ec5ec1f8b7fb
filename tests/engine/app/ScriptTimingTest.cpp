/*
 * Runs small scripts through the engine's frames at chosen step lengths, to pin down when a
 * command lets the script go on and when the run ends. A script is parsed first, then a
 * ScriptRunner function is installed as the frame driver, and the frames that follow move it
 * along.
 */
#include "support/SceneFixture.h"

#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"

using namespace engine;

class ScriptTiming : public SceneFixture {
protected:
    // Frames until the script has run out, the runner driving the engine's
    // frames as it drives the app's.
    int FramesToFinish(const std::string& script, float step)
    {
        std::string error;
        EXPECT_TRUE(ScriptRunner::Parse(script, "test", error)) << error;
        Application::SetFrameDriver(&ScriptRunner::Step);
        for (int frame = 1; frame <= 1000; ++frame) {
            Frame(step);
            if (ScriptRunner::Finished())
                return frame;
        }
        // Frames are counted from 1, so -1 can't be taken for a real count; it means 1000 frames
        // weren't enough.
        return -1;
    }
};

TEST_F(ScriptTiming, WaitRunsOnUnscaledTimeEvenWhenPaused)
{
    Time::SetTimeScale(0);
    // The wait starts in frame 1 at 0.5 s and ends in the frame at 2.5 s.
    EXPECT_EQ(FramesToFinish("wait 2\n", 0.5f), 5);
}

TEST_F(ScriptTiming, FramesCountsFrames)
{
    EXPECT_EQ(FramesToFinish("frames 3\n", 0.01f), 4);
}

TEST_F(ScriptTiming, CommentsAndBlankLinesAreSkipped)
{
    std::string error;
    EXPECT_TRUE(ScriptRunner::Parse("# a comment\n\n   # indented comment\nframes 1\n", "test", error)) << error;
    EXPECT_FALSE(ScriptRunner::Parse("frames 1 # trailing\nfly\n", "test", error));
    EXPECT_NE(error.find("test:2:"), std::string::npos) << error;
}

TEST_F(ScriptTiming, StayHandsTheFramesBackAndNeverEndsTheRun)
{
    for (const char* script : {"frames 2\nstay\nquit\n", "stay\n"}) {
        std::string error;
        ASSERT_TRUE(ScriptRunner::Parse(script, "test", error)) << error;
        Application::SetFrameDriver(&ScriptRunner::Drive);
        for (int frame = 0; frame < 10; ++frame)
            Frame(0.01f);
        EXPECT_FALSE(Application::QuitRequested()) << script;
    }
}
