/*
 * Spells a panel type through a switch whose cases expand from the screen table, one per row.
 */
#include "app/ui/PanelType.h"

std::string EnumName(PanelType value)
{
    switch (value) {
    case PanelType::None: return "None";
#define WOODENFISH_PANEL_NAME(name, number, logic) \
    case PanelType::name: return #name;
        WOODENFISH_SCREENS(WOODENFISH_PANEL_NAME)
#undef WOODENFISH_PANEL_NAME
    }
    return std::to_string(static_cast<std::int32_t>(value));
}
