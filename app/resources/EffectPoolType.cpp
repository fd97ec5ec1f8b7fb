/*
 * Converts between EffectPoolType and its member names. EnumName holds the only name table and
 * EffectPoolTypeFromName searches through it, so a new member needs its case there.
 */
#include "app/resources/EffectPoolType.h"

std::string EnumName(EffectPoolType value)
{
    switch (value) {
    case EffectPoolType::None: return "None";
    case EffectPoolType::BlockEffect: return "BlockEffect";
    case EffectPoolType::BlockSmallEffect: return "BlockSmallEffect";
    case EffectPoolType::BlockBigEffect: return "BlockBigEffect";
    case EffectPoolType::BlockBrokenEffect: return "BlockBrokenEffect";
    case EffectPoolType::LongBlockEffect: return "LongBlockEffect";
    case EffectPoolType::RoadLightEffect: return "RoadLightEffect";
    case EffectPoolType::TransferEffect: return "TransferEffect";
    case EffectPoolType::CelebrateEffect: return "CelebrateEffect";
    case EffectPoolType::StarEffect: return "StarEffect";
    }
    // Reached by a number cast to the enum without being a member: 12 gives "12".
    return std::to_string(static_cast<std::int32_t>(value));
}

std::optional<EffectPoolType> EffectPoolTypeFromName(const std::string& name)
{
    // The values must stay free of gaps up to the last member, since EnumName would give a gap's
    // decimal text and that could match as a name.
    for (std::int32_t value = 0; value <= static_cast<std::int32_t>(EffectPoolType::StarEffect); ++value)
        if (EnumName(static_cast<EffectPoolType>(value)) == name)
            return static_cast<EffectPoolType>(value);
    return std::nullopt;
}
