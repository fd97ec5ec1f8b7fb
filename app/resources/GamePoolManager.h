#pragma once
// Pools of reusable scene objects, one per PoolType and one per EffectPoolType,
// made from the templates the pool configuration names. An object is free when
// it is parked at Common::HidePos; asking for one of a type hands out a free one
// or makes a new one. Pools only grow in normal use; the clearing operations
// shrink or remove them. Entries are weak handles, so an object destroyed
// elsewhere reads as gone and is skipped.
#include "app/core/Singleton.h"
#include "app/resources/EffectPoolType.h"
#include "app/resources/PoolConfigAsset.h"
#include "app/resources/PoolType.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

#include <map>
#include <vector>

class GamePoolManager : public Singleton<GamePoolManager> {
    friend class Singleton<GamePoolManager>;
    GamePoolManager() = default;

public:
    using ObjectList = std::vector<engine::Handle<engine::SceneObject>>;

    void Init() override;
    // Destroys every object pool (effect pools stay).
    void Dispose() override;

    // A free object of the type (switched active), or a new parked one; nullptr
    // when the type has no configuration record or its template is missing.
    engine::SceneObject* GetObjByPoolType(PoolType poolType);
    // A free effect object of the type (its active state untouched), or a new parked one.
    engine::SceneObject* GetEffectObjByType(EffectPoolType effectPoolType);

    // Effect pools: drops the entries whose objects have been destroyed.
    void ClearDestroyObj(EffectPoolType poolType);
    // Object pools: destroys every object of the pool and removes the pool.
    void ClearDestroyObj(PoolType poolType);
    // Destroys every object of the pool, if the pool exists, and removes it.
    void DestroyPool(PoolType poolType);
    void DestroyPool(EffectPoolType poolType);

    // What the pools hold (tests and diagnostics); nullptr for a pool not made yet.
    const ObjectList* Pool(PoolType poolType) const;
    const ObjectList* Pool(EffectPoolType poolType) const;

private:
    void SetParentByType(PoolType poolType, engine::SceneObject* childObj);
    void SetParentByType(EffectPoolType effectType, engine::SceneObject* childObj);
    static void Park(engine::SceneObject* childObj);
    static void DestroyAll(ObjectList& list);

    std::map<PoolType, ObjectList> poolDic;
    std::map<EffectPoolType, ObjectList> effectDic;
    PoolConfigAsset* poolConfig = nullptr;
};
