#pragma once
// The UI layer root under which a panel's view is built (the scene's
// FirstLayer, SecondLayer, ThirdLayer and SharedLayer nodes).
#include <cstdint>
#include <string>

enum class PanelLayer : std::int32_t {
    FirstLayer = 0,
    SeondLayer = 1,
    ThirdLayer = 2,
    SharedLayer = 3,
};

// The member's name, or the decimal number of a value that is no member.
std::string EnumName(PanelLayer value);
