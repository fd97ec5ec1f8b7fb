#pragma once
// The kinds of pooled particle effects; each has one record in the pool
// configuration and one pool in GamePoolManager.
#include <cstdint>
#include <optional>
#include <string>

enum class EffectPoolType : std::int32_t {
    None = 0,
    BlockEffect = 1,
    BlockSmallEffect = 2,
    BlockBigEffect = 3,
    BlockBrokenEffect = 4,
    LongBlockEffect = 5,
    RoadLightEffect = 6,
    TransferEffect = 7,
    CelebrateEffect = 8,
    StarEffect = 9,
};

// The member's name, or the decimal number of a value that is no member.
std::string EnumName(EffectPoolType value);
// The member named `name`, if any.
std::optional<EffectPoolType> EffectPoolTypeFromName(const std::string& name);
