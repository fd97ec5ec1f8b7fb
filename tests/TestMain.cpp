#include "engine/core/StateResets.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// After every case, whatever it made that resets itself is put back, so a case
// without a fixture leaves nothing for the next one either.
class StateResetsAfterEachCase : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::StateResets::ResetAll(); }
};

} // namespace

int main(int argc, char** argv)
{
    // Tests never open a window or a sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A developer's own settings file never reaches a test (nor the binaries
    // the tests start); a test that wants one points this at its own folder.
    setenv("XDG_CONFIG_HOME", "/nonexistent/woodenfish-tests-config", 1);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateResetsAfterEachCase);
    return RUN_ALL_TESTS();
}
