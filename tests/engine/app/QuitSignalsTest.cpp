// A quit signal that the frame loop never takes up (a frame that does not
// return) still ends the process, with 128 + the signal, once the grace is
// over; a second signal ends it at once. Each case runs in a child process.
#include "engine/app/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

namespace {

// A frame stuck for good: the loop never looks at the signal. Past three
// times the grace it gives up, so a missing grace fails instead of hanging.
[[noreturn]] void StuckFrame()
{
    for (int second = 0; second < 30; ++second)
        sleep(1);
    _exit(5);
}

} // namespace

TEST(QuitSignals, AFrameThatNeverReturnsIsEndedAfterTheGrace)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::QuitSignals::Install();
            raise(SIGTERM);
            StuckFrame();
        },
        ::testing::ExitedWithCode(128 + SIGTERM), "");
}

TEST(QuitSignals, ASecondSignalEndsTheProcessAtOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            engine::QuitSignals::Install();
            raise(SIGINT);
            if (engine::QuitSignals::Received() != SIGINT)
                _exit(3);
            raise(SIGINT);
            _exit(4); // not reached: the second one takes its default course
        },
        ::testing::KilledBySignal(SIGINT), "");
}
