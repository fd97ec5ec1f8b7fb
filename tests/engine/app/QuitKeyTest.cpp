// Ctrl+Q quits, as desktop programs do; Q alone is a letter for the screens,
// and a chord with other modifiers is someone else's.
#include "engine/app/WindowEvents.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct KeyCase {
    const char* name;
    SDL_Keycode key;
    Uint16 modifiers;
    bool quits;
};

class QuitKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(QuitKey, QuitsOnlyOnCtrlQ)
{
    EXPECT_EQ(engine::WindowEvents::QuitsOnKey(GetParam().key, GetParam().modifiers), GetParam().quits);
}

INSTANTIATE_TEST_SUITE_P(
    Chords, QuitKey,
    ::testing::Values(KeyCase{"LeftCtrlQ", SDLK_q, KMOD_LCTRL, true},
                      KeyCase{"RightCtrlQWithNumLock", SDLK_q, KMOD_RCTRL | KMOD_NUM, true},
                      KeyCase{"QAlone", SDLK_q, KMOD_NONE, false},
                      KeyCase{"CtrlShiftQ", SDLK_q, KMOD_LCTRL | KMOD_LSHIFT, false},
                      KeyCase{"CtrlAltQ", SDLK_q, KMOD_LCTRL | KMOD_LALT, false},
                      KeyCase{"CtrlW", SDLK_w, KMOD_LCTRL, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

} // namespace
