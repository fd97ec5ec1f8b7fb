/*
 * Names the layers; ReadEnum compares these strings exactly with a record's panelLayer, so their
 * spelling is part of the data format.
 */
#include "app/ui/PanelLayer.h"

std::string EnumName(PanelLayer value)
{
    switch (value) {
    case PanelLayer::FirstLayer: return "FirstLayer";
    case PanelLayer::SeondLayer: return "SeondLayer";
    case PanelLayer::ThirdLayer: return "ThirdLayer";
    case PanelLayer::SharedLayer: return "SharedLayer";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}
