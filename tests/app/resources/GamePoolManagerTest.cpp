/*
 * Tests the pools that hand out scene objects and effects by type. A request returns a parked
 * object if the pool has one and otherwise builds one from the type's template. Objects wait at
 * Common::HidePos, and users move them away while they need them, so the tests set positions to
 * mark objects as in use. Object pools and effect pools are cleared differently: clearing an
 * object pool destroys its objects, while clearing an effect pool only removes entries that were
 * already destroyed. The last test covers reading the pool configuration from JSON.
 */
#include "PoolFixture.h"

#include "support/CaseNames.h"

#include "engine/fx/ParticleSystem.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class GamePoolManagerTest : public PoolFixture {};

TEST_F(GamePoolManagerTest, EveryTypeHasATemplateThatBuilds)
{
    // The loops run from 1 to the last enumerator, which leaves out None, a type without a
    // template. A type added after Hinder or StarEffect is covered only if the bound is moved as
    // well.
    for (int type = 1; type <= int(PoolType::Hinder); ++type) {
        SceneObject* obj = Pools().GetObjByPoolType(PoolType(type));
        ASSERT_NE(obj, nullptr) << EnumName(PoolType(type));
        EXPECT_EQ(obj->Name(), EnumName(PoolType(type)) + "(Clone)");
    }
    for (int type = 1; type <= int(EffectPoolType::StarEffect); ++type) {
        SceneObject* obj = Pools().GetEffectObjByType(EffectPoolType(type));
        ASSERT_NE(obj, nullptr) << EnumName(EffectPoolType(type));
        EXPECT_NE(obj->GetComponentInChildren<engine::ParticleSystem>(), nullptr) << EnumName(EffectPoolType(type));
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(GamePoolManagerTest, ANewObjectIsParkedUnderTheSceneRoot)
{
    SceneObject* obj = Pools().GetObjByPoolType(PoolType::Block);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->Parent(), Common::SceneTrans());
    EXPECT_EQ(obj->LocalPosition(), Common::HidePos);
    EXPECT_EQ(obj->LocalScale(), Vector3::One());
}

TEST_F(GamePoolManagerTest, ObjectsInUseAreNotHandedOutTwiceAndParkedOnesComeBack)
{
    SceneObject* first = Pools().GetObjByPoolType(PoolType::Diamond);
    ASSERT_NE(first, nullptr);
    first->SetLocalPosition({10, 20, 0}); // in use
    // The first object has been moved away from the parking position, so the pool must build a
    // second one.
    SceneObject* second = Pools().GetObjByPoolType(PoolType::Diamond);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    second->SetLocalPosition({30, 20, 0});
    EXPECT_EQ(Pools().Pool(PoolType::Diamond)->size(), 2u);

    first->SetLocalPosition(Common::HidePos); // its user is done with it
    first->SetActive(false);
    // The parked object comes back itself, not a copy. It is active again although its user had
    // switched it off, and the pool has not grown.
    EXPECT_EQ(Pools().GetObjByPoolType(PoolType::Diamond), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(Pools().Pool(PoolType::Diamond)->size(), 2u);
}

TEST_F(GamePoolManagerTest, ATypeWithoutARecordGivesNothing)
{
    EXPECT_EQ(Pools().GetObjByPoolType(PoolType::None), nullptr);
    EXPECT_EQ(Pools().GetEffectObjByType(EffectPoolType::None), nullptr);
    // An assertion that stops the test, since the next lines index both entries.
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Errors()[0], "the poolClassConfig is null==========");
    EXPECT_EQ(log.Errors()[1], "the poolClassConfig is null==========");
}

TEST_F(GamePoolManagerTest, ClearingEffectPoolsDropsOnlyDestroyedEntries)
{
    SceneObject* a = Pools().GetEffectObjByType(EffectPoolType::BlockEffect);
    // Each effect is moved before the next request, or the pool could hand out the same parked
    // object again.
    a->SetWorldPosition({0, 0, 0});
    SceneObject* b = Pools().GetEffectObjByType(EffectPoolType::BlockEffect);
    b->SetWorldPosition({0, 0, 0});
    SceneObject* c = Pools().GetEffectObjByType(EffectPoolType::BlockEffect);
    engine::Scene::Destroy(b);
    Pools().ClearDestroyObj(EffectPoolType::BlockEffect);
    const auto& pool = *Pools().Pool(EffectPoolType::BlockEffect);
    // The pool held three entries and only that of the destroyed b is removed. The other two keep
    // their order.
    ASSERT_EQ(pool.size(), 2u);
    EXPECT_EQ(pool[0].Get(), a);
    EXPECT_EQ(pool[1].Get(), c);
}

TEST_F(GamePoolManagerTest, ClearingAnObjectPoolDestroysIt)
{
    SceneObject* a = Pools().GetObjByPoolType(PoolType::Block);
    a->SetLocalPosition({0, 0, 0});
    SceneObject* b = Pools().GetObjByPoolType(PoolType::Block);
    // Handles turn false when their object is destroyed, so they can be tested afterwards, while
    // the raw pointers a and b must no longer be used.
    engine::Handle<SceneObject> ha(a), hb(b);
    Pools().ClearDestroyObj(PoolType::Block);
    // Both objects are destroyed, whether in use (a) or parked (b), and the pool itself is gone.
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_EQ(Pools().Pool(PoolType::Block), nullptr);
    // The next request starts a new pool.
    EXPECT_NE(Pools().GetObjByPoolType(PoolType::Block), nullptr);
    EXPECT_EQ(Pools().Pool(PoolType::Block)->size(), 1u);
}

TEST_F(GamePoolManagerTest, DestroyPoolIgnoresMissingPoolsAndDisposeLeavesEffects)
{
    // No pool exists for these types yet, so both calls must do nothing.
    Pools().DestroyPool(PoolType::Hinder);
    Pools().DestroyPool(EffectPoolType::TransferEffect);
    engine::Handle<SceneObject> block(Pools().GetObjByPoolType(PoolType::Block));
    engine::Handle<SceneObject> effect(Pools().GetEffectObjByType(EffectPoolType::TransferEffect));
    Pools().Dispose();
    EXPECT_FALSE(block);
    EXPECT_EQ(Pools().Pool(PoolType::Block), nullptr);
    // Dispose destroys the object pools but leaves the effects alive, so an effect pool has to be
    // destroyed by its own call.
    EXPECT_TRUE(effect);
    Pools().DestroyPool(EffectPoolType::TransferEffect);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Pools().Pool(EffectPoolType::TransferEffect), nullptr);
}

TEST_F(GamePoolManagerTest, UnreadableRecordsAreLeftOutOfTheConfiguration)
{
    // Of the five object records, "Block" and the number 3, which is Arrow, are kept. The unknown
    // name, the number 99 and the record without a type are left out. Of the three effect records,
    // the one whose path is a number is left out.
    auto asset = PoolConfigAsset::FromJson(nlohmann::ordered_json::parse(R"({
        "configArr": [ { "poolType": "Block", "templatePath": "Pool/Block" },
                       { "poolType": "NoSuchType", "templatePath": "Pool/Block" },
                       { "poolType": 3, "templatePath": "Pool/Arrow" },
                       { "poolType": 99, "templatePath": "Pool/Arrow" },
                       { "templatePath": "Pool/Arrow" } ],
        "effectArr": [ { "effectType": "StarEffect", "templatePath": 5 },
                       { "effectType": "StarEffect", "templatePath": "Effect/StarEffect" },
                       { "effectType": "StarEffect", "templatePath": "Effect/Other" } ] })"));
    ASSERT_EQ(asset.configArr.size(), 2u);
    EXPECT_EQ(asset.configArr[1].poolType, PoolType::Arrow);
    ASSERT_NE(asset.GetConfigByType(EffectPoolType::StarEffect), nullptr);
    EXPECT_EQ(asset.GetConfigByType(EffectPoolType::StarEffect)->templatePath, "Effect/StarEffect"); // the first
    EXPECT_EQ(asset.GetConfigByType(PoolType::Hinder), nullptr);
    // Three object records and one effect record were refused, one error for each. The second
    // StarEffect is no error: the lookup simply returns the first.
    EXPECT_EQ(log.Errors().size(), 4u);
}

} // namespace
