#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Tests never open a window or a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A developer's own settings file never reaches a test (nor the binaries
    // the tests start); a test that wants one points this at its own folder.
    setenv("XDG_CONFIG_HOME", "/nonexistent/woodenfish-tests-config", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
