/*
 * Converts between PoolType and its member names, with EnumName as the single table that
 * PoolTypeFromName searches.
 */
#include "app/resources/PoolType.h"

std::string EnumName(PoolType value)
{
    switch (value) {
    case PoolType::None: return "None";
    case PoolType::Block: return "Block";
    case PoolType::LongBlock: return "LongBlock";
    case PoolType::Arrow: return "Arrow";
    case PoolType::Diamond: return "Diamond";
    case PoolType::UIDiamond: return "UIDiamond";
    case PoolType::UIFragment: return "UIFragment";
    case PoolType::Hinder: return "Hinder";
    }
    return std::to_string(static_cast<std::int32_t>(value));
}

std::optional<PoolType> PoolTypeFromName(const std::string& name)
{
    // The names are matched exactly, case included. A member added after Hinder is not found until
    // this bound is moved to it.
    for (std::int32_t value = 0; value <= static_cast<std::int32_t>(PoolType::Hinder); ++value)
        if (EnumName(static_cast<PoolType>(value)) == name)
            return static_cast<PoolType>(value);
    return std::nullopt;
}
