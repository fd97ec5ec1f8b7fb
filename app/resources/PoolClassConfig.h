#pragma once
// One record of the pool configuration: which template makes the objects of a pool type.
#include "app/resources/PoolType.h"

#include <string>

struct PoolClassConfig {
    PoolType poolType = PoolType::None;
    std::string templatePath;   // resource path of the template
};
