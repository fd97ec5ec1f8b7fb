// How near the hiding place an object must stand to count as parked, free to hand out.
#include "app/resources/PoolFixture.h"

#include "support/CaseNames.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

struct ParkCase {
    float distance;
    bool free;
};

class PoolParkedDistanceTest : public PoolFixture, public ::testing::WithParamInterface<ParkCase> {};

TEST_P(PoolParkedDistanceTest, AnObjectNearTheHidePositionCountsAsParked)
{
    const ParkCase c = GetParam();
    Vector3 near = Common::HidePos + Vector3{c.distance, 0, 0}; // exact in floats at 5000

    SceneObject* obj = Pools().GetObjByPoolType(PoolType::Arrow);
    obj->SetLocalPosition(near);
    EXPECT_EQ(Pools().GetObjByPoolType(PoolType::Arrow) == obj, c.free);

    SceneObject* effect = Pools().GetEffectObjByType(EffectPoolType::StarEffect);
    effect->SetWorldPosition(near);
    effect->SetActive(false);
    SceneObject* again = Pools().GetEffectObjByType(EffectPoolType::StarEffect);
    EXPECT_EQ(again == effect, c.free);
    EXPECT_FALSE(effect->ActiveSelf()); // effects are handed out as they are
}

INSTANTIATE_TEST_SUITE_P(Distances, PoolParkedDistanceTest,
                         ::testing::Values(ParkCase{0, true}, ParkCase{1.5f, true}, ParkCase{2, true},
                                           ParkCase{2.5f, false}, ParkCase{100, false}),
                         [](const ::testing::TestParamInfo<ParkCase>& info) {
                             return "Off" + NumberName(info.param.distance) + (info.param.free ? "Parked" : "InUse");
                         });

} // namespace
