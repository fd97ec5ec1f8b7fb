#pragma once
// The panels' button groups, one a row of the screen table (ScreenTable.h),
// spaced by 100: a button code divided by 100 gives its group's index, so
// codes 201, 202, ... all belong to MainPanel (200).
#include "app/ui/ScreenTable.h"

#include <cstdint>
#include <string>

enum class PanelBtnType : std::int32_t {
    None = 0,
#define WOODENFISH_BUTTON_GROUP(name, number, logic) name = (number) * 100,
    WOODENFISH_SCREENS(WOODENFISH_BUTTON_GROUP)
#undef WOODENFISH_BUTTON_GROUP
};

// The member's name, or the decimal number of a value that is no member.
std::string EnumName(PanelBtnType value);
