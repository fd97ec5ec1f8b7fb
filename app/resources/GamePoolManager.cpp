/*
 * Hands out scene objects by type and loads a new one from the configured template only when no
 * pooled one is free. There is no call to return an object: it counts as free whenever it lies
 * close to Common::HidePos, so a caller claims it by moving it away and releases it by moving it
 * back. Init must run before either getter, as both use poolConfig unchecked.
 */
#include "app/resources/GamePoolManager.h"

#include "app/core/Common.h"
#include "app/core/GameTools.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

// Compared with a squared length, so an effect within 2 units of the parking spot is free.
constexpr float EffectParkedDistance = 4; // squared, fixed for effects

float SqrDistance(engine::Vector3 a, engine::Vector3 b) { return (a - b).SqrMagnitude(); }

} // namespace

void GamePoolManager::Init()
{
    poolDic.clear();
    effectDic.clear();
    poolConfig = PoolConfigAsset::Instance();
}

engine::SceneObject* GamePoolManager::GetObjByPoolType(PoolType poolType)
{
    const PoolClassConfig* config = poolConfig->GetConfigByType(poolType);
    if (!config) {
        engine::Log::Error("the poolClassConfig is null==========");
        return nullptr;
    }
    auto it = poolDic.find(poolType);
    if (it == poolDic.end()) {
        // The template is loaded before the pool is stored, so a failed load leaves no empty pool
        // behind.
        engine::SceneObject* obj = GameTools::ResourceLoad<engine::SceneObject>(config->templatePath);
        if (!obj)
            return nullptr;
        SetParentByType(poolType, obj);
        ObjectList list;
        list.reserve(20);
        list.emplace_back(obj);
        poolDic[poolType] = std::move(list);
        return obj;
    }
    for (auto& entry : it->second) {
        engine::SceneObject* obj = entry.Get();
        // Park sets the local position, so that is what is compared. An object its caller has not
        // moved yet still passes and would be handed out again.
        if (obj && SqrDistance(obj->LocalPosition(), Common::HidePos) <= Common::DisValue) {
            obj->SetActive(true);
            return obj;
        }
    }
    engine::SceneObject* obj = GameTools::ResourceLoad<engine::SceneObject>(config->templatePath);
    if (!obj)
        return nullptr;
    SetParentByType(poolType, obj);
    it->second.emplace_back(obj);
    return obj;
}

engine::SceneObject* GamePoolManager::GetEffectObjByType(EffectPoolType effectPoolType)
{
    const PoolEffectConfig* config = poolConfig->GetConfigByType(effectPoolType);
    if (!config) {
        engine::Log::Error("the poolClassConfig is null==========");
        return nullptr;
    }
    auto it = effectDic.find(effectPoolType);
    if (it == effectDic.end()) {
        engine::SceneObject* obj = GameTools::ResourceLoad<engine::SceneObject>(config->templatePath);
        if (!obj)
            return nullptr;
        SetParentByType(effectPoolType, obj);
        ObjectList list;
        list.reserve(10);
        list.emplace_back(obj);
        effectDic[effectPoolType] = std::move(list);
        return obj;
    }
    for (auto& entry : it->second) {
        engine::SceneObject* obj = entry.Get();
        // Effect::Play places effects by world position, so that is the one compared here. At a
        // distance of 1.5 the square is 2.25 and the object is free; at 3 it is 9 and the object
        // is taken.
        if (obj && SqrDistance(obj->WorldPosition(), Common::HidePos) <= EffectParkedDistance)
            return obj;
    }
    engine::SceneObject* obj = GameTools::ResourceLoad<engine::SceneObject>(config->templatePath);
    if (!obj)
        return nullptr;
    SetParentByType(effectPoolType, obj);
    it->second.emplace_back(obj);
    return obj;
}

void GamePoolManager::Park(engine::SceneObject* childObj)
{
    // A fresh copy is a root, so its local rotation is its world rotation.
    engine::Vector3 worldRotation = childObj->LocalEulerAngles();
    // The local values are set after the change of parent because they are relative to it; the
    // rotation had to be read before.
    childObj->SetParent(Common::SceneTrans(), engine::KeepWorld::No);
    childObj->SetLocalPosition(Common::HidePos);
    childObj->SetLocalEulerAngles(worldRotation);
    // A root scale set in the template does not survive parking.
    childObj->SetLocalScale(engine::Vector3::One());
}

void GamePoolManager::SetParentByType(PoolType, engine::SceneObject* childObj) { Park(childObj); }
void GamePoolManager::SetParentByType(EffectPoolType, engine::SceneObject* childObj) { Park(childObj); }

void GamePoolManager::DestroyAll(ObjectList& list)
{
    for (auto& entry : list)
        if (engine::SceneObject* obj = entry.Get())
            engine::Scene::Destroy(obj);
    list.clear();
}

void GamePoolManager::ClearDestroyObj(EffectPoolType poolType)
{
    auto it = effectDic.find(poolType);
    assert(it != effectDic.end() && "ClearDestroyObj needs an effect pool that exists");
    // With asserts compiled out, a missing pool makes the call do nothing.
    if (it == effectDic.end())
        return;
    ObjectList& list = it->second;
    // Going from the end keeps the indexes still to be visited valid, because erase shifts only
    // the entries behind the erased one. The test comes before the decrement, so 3 entries are
    // visited as 2, 1, 0 and an empty list not at all.
    for (size_t i = list.size(); i-- > 0;)
        if (!list[i])
            list.erase(list.begin() + std::ptrdiff_t(i));
}

void GamePoolManager::ClearDestroyObj(PoolType poolType)
{
    auto it = poolDic.find(poolType);
    assert(it != poolDic.end() && "ClearDestroyObj needs an object pool that exists");
    if (it == poolDic.end())
        return;
    DestroyAll(it->second);
    poolDic.erase(it);
}

void GamePoolManager::DestroyPool(PoolType poolType)
{
    if (auto it = poolDic.find(poolType); it != poolDic.end()) {
        DestroyAll(it->second);
        poolDic.erase(it);
    }
}

void GamePoolManager::DestroyPool(EffectPoolType poolType)
{
    if (auto it = effectDic.find(poolType); it != effectDic.end()) {
        DestroyAll(it->second);
        effectDic.erase(it);
    }
}

void GamePoolManager::Dispose()
{
    // Each call erases the pool it is given, which is what ends the loop. The key is passed by
    // value and so outlives the erased entry.
    while (!poolDic.empty())
        ClearDestroyObj(poolDic.begin()->first);
    poolDic.clear();
}

// The pointer leads into the map and is good only until that pool is removed.
const GamePoolManager::ObjectList* GamePoolManager::Pool(PoolType poolType) const
{
    auto it = poolDic.find(poolType);
    return it == poolDic.end() ? nullptr : &it->second;
}

const GamePoolManager::ObjectList* GamePoolManager::Pool(EffectPoolType poolType) const
{
    auto it = effectDic.find(poolType);
    return it == effectDic.end() ? nullptr : &it->second;
}
