/*
 * Checks the hub that calls registered callbacks once a frame. Callbacks go into static chains
 * through MonoUpdateManager, Frames(1) then runs a frame, and the counter or the order list shows
 * what was called. The hub itself is made on the first request for its instance, and destroying
 * its owner empties the update chain.
 */
#include "support/AppFixture.h"

#include "app/core/MonoUpdateManager.h"

namespace {

struct Counter {
    int ticks = 0;
    void Tick() { ++ticks; }
};

} // namespace

class UpdateHub : public AppFixture {};

TEST_F(UpdateHub, CreatedOnDemandAsPersistentObject)
{
    MonoUpdateManager* hub = MonoSingleton<MonoUpdateManager>::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->Owner()->Name(), "MonoUpdateManager");
    EXPECT_TRUE(hub->Owner()->Persistent());
    EXPECT_EQ(MonoSingleton<MonoUpdateManager>::Instance(), hub);
}

TEST_F(UpdateHub, DoubleRegistrationRunsTwiceAndOneRemovalLeavesOne)
{
    Counter counter;
    MonoUpdateManager::RegisterUpdate(Action(&counter, &Counter::Tick));
    MonoUpdateManager::RegisterUpdate(Action(&counter, &Counter::Tick));
    Frames(1);
    EXPECT_EQ(counter.ticks, 2);
    // This Action is built anew, so removal has to match by object and method. It takes out one of
    // the two entries: 2 ticks after the first frame, 3 after the second.
    MonoUpdateManager::RemoveUpdate(Action(&counter, &Counter::Tick));
    Frames(1);
    EXPECT_EQ(counter.ticks, 3);
    MonoUpdateManager::RemoveUpdate(Action(&counter, &Counter::Tick));
    MonoUpdateManager::RemoveUpdate(Action(&counter, &Counter::Tick)); // not there: no change
    Frames(1);
    EXPECT_EQ(counter.ticks, 3);
}

TEST_F(UpdateHub, CallbacksRunInRegistrationOrderAndLateAfterUpdate)
{
    std::vector<int> order;
    // Registered first but expected last, so the result cannot come from registration order alone.
    MonoUpdateManager::RegisterLateUpdate(Action([&] { order.push_back(3); }));
    MonoUpdateManager::RegisterUpdate(Action([&] { order.push_back(1); }));
    MonoUpdateManager::RegisterUpdate(Action([&] { order.push_back(2); }));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    MonoUpdateManager::lateUpdateAction = nullptr;
}

TEST_F(UpdateHub, DestroyingTheHubEmptiesTheChains)
{
    Counter counter;
    MonoUpdateManager::RegisterUpdate(Action(&counter, &Counter::Tick));
    engine::Scene::Destroy(MonoSingleton<MonoUpdateManager>::Instance()->Owner());
    EXPECT_TRUE(MonoUpdateManager::updateAction.Empty());
}
