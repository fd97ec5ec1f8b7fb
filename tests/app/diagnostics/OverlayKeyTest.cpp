// The overlay as a user reaches it: carried by the start scene switched off,
// F12 switches it while the app's debug switch is on and not otherwise.
#include "app/screens/main/MainScreenFixture.h"

#include "support/CaseNames.h"

#include "app/diagnostics/FPS.h"

namespace {

enum class DebugSwitch { On, Off };

// One debug setting and whether a single F12 press should then show the overlay; the name labels
// the test case.
struct KeyCase {
    std::string name;
    DebugSwitch debug;
    bool shownAfterF12;
};

class OverlayKey : public MainScreenFixture, public ::testing::WithParamInterface<KeyCase> {
protected:
    void ChangeSettings(std::string& settings) override
    {
        AppSettings::Set(settings, "debug_show", GetParam().debug == DebugSwitch::On ? "true" : "false");
    }
    // Looks the overlay up afresh on every call and gives null when the node or its component is
    // missing, which the first test asserts on before using it.
    static FPS* Overlay()
    {
        engine::SceneObject* node = engine::Scene::Find("Game/Diagnostics");
        return node ? node->GetComponent<FPS>() : nullptr;
    }
};

} // namespace

TEST_P(OverlayKey, TheStartSceneCarriesItSwitchedOffAndF12SwitchesItOnlyInDebug)
{
    ASSERT_NE(Overlay(), nullptr) << "the start scene carries the overlay";
    EXPECT_FALSE(Overlay()->Enabled());
    PressKey(engine::Key::F12);
    EXPECT_EQ(Overlay()->Enabled(), GetParam().shownAfterF12);
    // The second press switches the overlay back off with debug on and does nothing with debug
    // off, so the expected value is the same in both cases.
    PressKey(engine::Key::F12);
    EXPECT_FALSE(Overlay()->Enabled());
}

TEST_P(OverlayKey, AScriptsKeyF12ReachesItTheSameWay)
{
    std::string error;
    ASSERT_TRUE(engine::ScriptRunner::Parse("key f12\nframes 1\n", "overlay", error)) << error;
    engine::Application::SetFrameDriver(&engine::ScriptRunner::Step);
    // The limit of ten frames keeps a script that never finishes from hanging the test.
    for (int frame = 0; frame < 10 && !engine::ScriptRunner::Finished(); ++frame)
        Frame();
    // The driver is removed before the assertion because a failed ASSERT leaves the function at
    // once, which would keep the script driver installed.
    engine::Application::SetFrameDriver({});
    ASSERT_TRUE(engine::ScriptRunner::Finished());
    EXPECT_EQ(Overlay()->Enabled(), GetParam().shownAfterF12);
}

INSTANTIATE_TEST_SUITE_P(Debug, OverlayKey,
                         ::testing::Values(KeyCase{"DebugOn", DebugSwitch::On, true},
                                           KeyCase{"DebugOff", DebugSwitch::Off, false}),
                         CaseName());
