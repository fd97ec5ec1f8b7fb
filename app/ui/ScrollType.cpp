/*
 * Names the scroll directions; a value outside the members, such as 4, comes back as "4".
 */
#include "app/ui/ScrollType.h"

std::string EnumName(ScrollType value)
{
    switch (value) {
    case ScrollType::BottomToTop: return "BottomToTop";
    case ScrollType::TopToBottom: return "TopToBottom";
    case ScrollType::LeftToRight: return "LeftToRight";
    case ScrollType::RightToLeft: return "RightToLeft";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}
