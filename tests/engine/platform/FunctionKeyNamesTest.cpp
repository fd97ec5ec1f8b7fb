// The names of the function keys that scripts use.
#include "support/CaseNames.h"

#include "engine/platform/Input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KeyNameCase {
    std::string name;
    std::string typed;
    bool known;
    // Compared only when known is true; the unknown names carry Space just to fill the field.
    engine::Key key;
};

class FunctionKeyNames : public ::testing::TestWithParam<KeyNameCase> {};

} // namespace

TEST_P(FunctionKeyNames, AreKnownToScripts)
{
    // Both start with values that no known case expects, so a KeyNamed that returns true without
    // setting key and letter is caught.
    engine::Key key = engine::Key::Space;
    char letter = 'x';
    ASSERT_EQ(engine::Input::KeyNamed(GetParam().typed, key, letter), GetParam().known);
    if (GetParam().known) {
        EXPECT_EQ(key, GetParam().key);
        // KeyNamed must clear letter for a function key, replacing the 'x' set above.
        EXPECT_EQ(letter, 0);
    }
}

// The cases stand at both ends of F1 to F12 and just beyond them, f0 and f13. Those with two
// digits show that f10 and f12 are not taken for f1.
INSTANTIATE_TEST_SUITE_P(Names, FunctionKeyNames,
                         ::testing::Values(KeyNameCase{"F1", "f1", true, engine::Key::F1},
                                           KeyNameCase{"F9", "f9", true, engine::Key::F9},
                                           KeyNameCase{"F10", "f10", true, engine::Key::F10},
                                           KeyNameCase{"F12", "f12", true, engine::Key::F12},
                                           KeyNameCase{"F12InCapitals", "F12", true, engine::Key::F12},
                                           KeyNameCase{"F13IsUnknown", "f13", false, engine::Key::Space},
                                           KeyNameCase{"F0IsUnknown", "f0", false, engine::Key::Space}),
                         CaseName());
