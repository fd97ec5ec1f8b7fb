#pragma once
// One record of the pool configuration: which template makes the effects of an effect type.
#include "app/resources/EffectPoolType.h"

#include <string>

struct PoolEffectConfig {
    EffectPoolType effectType = EffectPoolType::None;
    std::string templatePath;   // resource path of the template
};
