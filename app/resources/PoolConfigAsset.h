#pragma once
// The pool configuration, a data asset of the built-in resources at
// "Configs/PoolConfig": one record per object pool type and one per effect type,
// each naming the template its objects are made from. Types are written as
// member names ("Block") or numbers; records that cannot be read are logged and
// left out.
#include "app/resources/PoolClassConfig.h"
#include "app/resources/PoolEffectConfig.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

class PoolConfigAsset {
public:
    static constexpr const char* ResourcePath = "Configs/PoolConfig";

    std::vector<PoolClassConfig> configArr;
    std::vector<PoolEffectConfig> effectArr;

    // The asset, loaded on first use and shared; while the resource is missing
    // (logged) an empty asset.
    static PoolConfigAsset* Instance();
    // Forgets the shared asset, so the next Instance() loads it again (tests).
    static void ResetForTests() { instance.reset(); }

    // The first record of that type, or nullptr.
    const PoolClassConfig* GetConfigByType(PoolType poolType) const;
    const PoolEffectConfig* GetConfigByType(EffectPoolType effectPoolType) const;

    static PoolConfigAsset FromJson(const nlohmann::ordered_json& json);

private:
    static inline std::unique_ptr<PoolConfigAsset> instance;
};
