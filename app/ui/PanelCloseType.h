#pragma once
// What closing a panel does: Hide deactivates the view and parks it at the
// hide position, keeping logic and view for the next opening; Destroy disposes
// both and the manager forgets the panel.
#include <cstdint>
#include <string>

enum class PanelCloseType : std::int32_t {
    Hide = 0,
    Destroy = 1,
};

// The member's name, or the decimal number of a value that is no member.
std::string EnumName(PanelCloseType value);
