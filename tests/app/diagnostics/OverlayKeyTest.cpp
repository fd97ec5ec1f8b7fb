// The overlay as a user reaches it: carried by the start scene switched off,
// F12 switches it while the app's debug switch is on and not otherwise; and
// the names of the function keys that scripts use.
#include "app/screens/main/MainScreenFixture.h"

#include "support/CaseNames.h"

#include "app/diagnostics/FPS.h"

namespace {

enum class DebugSwitch { On, Off };

struct KeyCase {
    std::string name;
    DebugSwitch debug;
    bool shownAfterF12;
};

// Every test of this class runs once for each debug setting, with the expected result taken from
// the parameter.
class OverlayKey : public MainScreenFixture, public ::testing::WithParamInterface<KeyCase> {
protected:
    void ChangeSettings(std::string& settings) override
    {
        // The switch is written into the settings text as a word, so the app reads it the way it
        // reads any other setting.
        AppSettings::Set(settings, "debug_show", GetParam().debug == DebugSwitch::On ? "true" : "false");
    }
    // Gives null both when the node is missing and when it lacks the component, so a test that has
    // not yet checked the overlay should assert on it before use.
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
    // With debug on, the second press undoes the first; with debug off, neither press has an
    // effect. Both runs therefore end switched off.
    PressKey(engine::Key::F12);
    EXPECT_FALSE(Overlay()->Enabled());
}

TEST_P(OverlayKey, AScriptsKeyF12ReachesItTheSameWay)
{
    std::string error;
    ASSERT_TRUE(engine::ScriptRunner::Parse("key f12\nframes 1\n", "overlay", error)) << error;
    engine::Application::SetFrameDriver(&engine::ScriptRunner::Step);
    // The limit of ten frames turns a script that never finishes into a failed assertion below
    // instead of an endless loop.
    for (int frame = 0; frame < 10 && !engine::ScriptRunner::Finished(); ++frame)
        Frame();
    // The driver is removed before the assertions, because a fatal one returns at once and would
    // leave the script stepping installed for later tests.
    engine::Application::SetFrameDriver({});
    ASSERT_TRUE(engine::ScriptRunner::Finished());
    EXPECT_EQ(Overlay()->Enabled(), GetParam().shownAfterF12);
}

INSTANTIATE_TEST_SUITE_P(Debug, OverlayKey,
                         ::testing::Values(KeyCase{"DebugOn", DebugSwitch::On, true},
                                           KeyCase{"DebugOff", DebugSwitch::Off, false}),
                         CaseName());

namespace {

struct KeyNameCase {
    std::string name;
    std::string typed;
    bool known;
    // Compared only when known is true; for unknown names the test looks at the returned false
    // alone.
    engine::Key key;
};

class FunctionKeyNames : public ::testing::TestWithParam<KeyNameCase> {};

} // namespace

TEST_P(FunctionKeyNames, AreKnownToScripts)
{
    // Both outputs start with values that a found function key must replace: a letter of 0
    // afterwards shows that the call cleared the 'x', since a function key types no character.
    engine::Key key = engine::Key::Space;
    char letter = 'x';
    ASSERT_EQ(engine::Input::KeyNamed(GetParam().typed, key, letter), GetParam().known);
    if (GetParam().known) {
        EXPECT_EQ(key, GetParam().key);
        EXPECT_EQ(letter, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, FunctionKeyNames,
                         ::testing::Values(KeyNameCase{"F1", "f1", true, engine::Key::F1},
                                           KeyNameCase{"F9", "f9", true, engine::Key::F9},
                                           KeyNameCase{"F10", "f10", true, engine::Key::F10},
                                           KeyNameCase{"F12", "f12", true, engine::Key::F12},
                                           KeyNameCase{"F12InCapitals", "F12", true, engine::Key::F12},
                                           KeyNameCase{"F13IsUnknown", "f13", false, engine::Key::Space},
                                           KeyNameCase{"F0IsUnknown", "f0", false, engine::Key::Space}),
                         CaseName());
