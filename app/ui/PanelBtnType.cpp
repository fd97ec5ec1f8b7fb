/*
 * Names a button group through cases generated from the screen table, so a new row needs no edit
 * here.
 */
#include "app/ui/PanelBtnType.h"

std::string EnumName(PanelBtnType value)
{
    switch (value) {
    case PanelBtnType::None: return "None";
#define WOODENFISH_GROUP_NAME(name, number, logic) \
    case PanelBtnType::name: return #name;
        WOODENFISH_SCREENS(WOODENFISH_GROUP_NAME)
#undef WOODENFISH_GROUP_NAME
    }
    // A single button's code, such as 201, is no member and comes out as "201".
    return std::to_string(static_cast<std::int32_t>(value));
}
