#pragma once
// The direction of a recycling list: which axis it scrolls on and where it
// continues. BottomToTop lists run downwards (items top to bottom),
// TopToBottom upwards, LeftToRight to the right, RightToLeft to the left.
#include <cstdint>
#include <string>

enum class ScrollType : std::int32_t {
    BottomToTop = 0,
    TopToBottom = 1,
    LeftToRight = 2,
    RightToLeft = 3,
};

// The member's name, or the decimal number of a value that is no member.
std::string EnumName(ScrollType value);
