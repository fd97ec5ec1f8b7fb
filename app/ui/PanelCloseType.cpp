/*
 * Gives the names that a registry record's panelCloseType is matched against.
 */
#include "app/ui/PanelCloseType.h"

std::string EnumName(PanelCloseType value)
{
    switch (value) {
    case PanelCloseType::Hide: return "Hide";
    case PanelCloseType::Destroy: return "Destroy";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}
