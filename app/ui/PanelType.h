#pragma once
// The app's panels, one member a row of the screen table (ScreenTable.h). A
// member's name is also the class name of the panel's view, which is created
// by that name; None names no panel.
#include "app/ui/ScreenTable.h"

#include <cstdint>
#include <string>

enum class PanelType : std::int32_t {
    None = 0,
#define WOODENFISH_PANEL_TYPE(name, number, logic) name = number,
    WOODENFISH_SCREENS(WOODENFISH_PANEL_TYPE)
#undef WOODENFISH_PANEL_TYPE
};

// Members numbered from 0 (None) up, for readers that go through them all.
#define WOODENFISH_COUNT_ONE(name, number, logic) +1
constexpr int PanelTypeCount = 1 WOODENFISH_SCREENS(WOODENFISH_COUNT_ONE);
#undef WOODENFISH_COUNT_ONE

namespace panel_type_detail {
// True when the rows are numbered 1, 2, 3, ... in their order.
constexpr bool NumberedInOrder()
{
    int expected = 1;
    bool inOrder = true;
#define WOODENFISH_CHECK_NUMBER(name, number, logic) inOrder = inOrder && (number) == expected++;
    WOODENFISH_SCREENS(WOODENFISH_CHECK_NUMBER)
#undef WOODENFISH_CHECK_NUMBER
    return inOrder;
}
} // namespace panel_type_detail
static_assert(panel_type_detail::NumberedInOrder(), "the screen table's numbers run 1, 2, 3, ... in row order");

// The member's name, or the decimal number of a value that is no member.
std::string EnumName(PanelType value);
