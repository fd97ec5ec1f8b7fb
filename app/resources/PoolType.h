#pragma once
// The kinds of pooled scene objects; each has one record in the pool
// configuration and one pool in GamePoolManager.
#include <cstdint>
#include <optional>
#include <string>

enum class PoolType : std::int32_t {
    None = 0,
    Block = 1,
    LongBlock = 2,
    Arrow = 3,
    Diamond = 4,
    UIDiamond = 5,
    UIFragment = 6,
    Hinder = 7,
};

// The member's name, or the decimal number of a value that is no member.
std::string EnumName(PoolType value);
// The member named `name`, if any.
std::optional<PoolType> PoolTypeFromName(const std::string& name);
