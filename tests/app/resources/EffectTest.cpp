/*
 * Plays pooled particle effects frame by frame and checks how each one ends: by its timer, by an
 * explicit stop, by Dispose or by going out of scope. The first two park the object at the hide
 * position with no particles left, which frees it for the pool. The last two leave the object
 * where it was. The frame counts rest on a step of 0.05 s.
 */
#include "PoolFixture.h"

#include "app/resources/Effect.h"

namespace {

using engine::Vector3;

class EffectTest : public PoolFixture {
protected:
    // Adds up the live particles of the whole object tree, since an effect may have systems on its
    // children as well. An effect without an object counts as 0.
    static int Particles(const Effect& effect)
    {
        int count = 0;
        if (auto* obj = effect.EffectObject())
            count += SystemsOf(*obj);
        return count;
    }
    static int SystemsOf(engine::SceneObject& obj)
    {
        int count = 0;
        if (auto* system = obj.GetComponent<engine::ParticleSystem>())
            count += system->ParticleCount();
        for (auto& child : obj.Children())
            count += SystemsOf(*child);
        return count;
    }
    // Compares for exact equality with the hide position, so an object merely near it is not
    // parked here, although the pool would accept it.
    static bool Parked(const Effect& effect)
    {
        return effect.EffectObject() && effect.EffectObject()->WorldPosition() == Common::HidePos;
    }
};

TEST_F(EffectTest, AnEffectPlaysAtItsPlaceAndIsParkedWhenItsTimeIsUp)
{
    Effect effect(EffectPoolType::BlockEffect, {100, 200, 0}, 1.5f);
    ASSERT_NE(effect.EffectObject(), nullptr);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(effect.EffectObject()->WorldPosition(), (Vector3{100, 200, 0}));
    EXPECT_GT(Particles(effect), 0);
    Frames(29); // 1.45 s
    EXPECT_TRUE(effect.IsPlaying());
    // 31 frames make 1.55 s, just past the 1.5 s duration, while the 29 before stayed just short
    // of it.
    Frames(2);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(Parked(effect));
    EXPECT_EQ(Particles(effect), 0);
    // Parked, so the next effect of the type gets the same object.
    EXPECT_EQ(Pools().GetEffectObjByType(EffectPoolType::BlockEffect), effect.EffectObject());
}

TEST_F(EffectTest, WithoutADurationAnUntintedEffectPlaysUntilStopped)
{
    // Zero and a negative duration both mean that no end is scheduled.
    for (float duration : {0.0f, -1.0f}) {
        Effect effect(EffectPoolType::StarEffect, {5, 5, 0}, duration);
        Frames(200); // 10 s
        EXPECT_TRUE(effect.IsPlaying());
        EXPECT_GT(Particles(effect), 0);
        effect.StopParticle();
        EXPECT_FALSE(effect.IsPlaying());
        EXPECT_TRUE(Parked(effect));
        EXPECT_EQ(Particles(effect), 0);
    }
}

TEST_F(EffectTest, StoppingAnEffectThatIsNotPlayingDoesNothing)
{
    Effect effect(EffectPoolType::StarEffect, {5, 5, 0}, 0);
    effect.StopParticle();
    effect.EffectObject()->SetWorldPosition({7, 7, 0}); // taken by someone else meanwhile
    // The second stop must not move the object. By now it may belong to another effect, and
    // parking it again would hide that one.
    effect.StopParticle();
    EXPECT_EQ(effect.EffectObject()->WorldPosition(), (Vector3{7, 7, 0}));
}

TEST_F(EffectTest, ATintColoursEverySystemOfTheEffect)
{
    engine::Color tint{0.2f, 0.4f, 1, 1};
    Effect effect(EffectPoolType::CelebrateEffect, {0, 0, 0}, 1.0f, tint);
    auto* root = effect.EffectObject();
    ASSERT_NE(root, nullptr);
    // CelebrateEffect has one system on its root and another on the Sparkle child, so a tint
    // applied to the root alone would fail here.
    auto* own = root->GetComponent<engine::ParticleSystem>();
    auto* child = root->Find("Sparkle")->GetComponent<engine::ParticleSystem>();
    for (auto* system : {own, child}) {
        EXPECT_EQ(system->StartColor(), tint);
        EXPECT_TRUE(system->IsPlaying());
        ASSERT_GT(system->ParticleCount(), 0);
        EXPECT_EQ(system->Particles()[0].color, tint);
    }
    // 1.05 s, just past the duration of 1 s, so a tinted effect ends by its timer like the others.
    Frames(21);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(Parked(effect));
}

TEST_F(EffectTest, DisposeCancelsTheEndAndLeavesTheObjectWhereItIs)
{
    Effect effect(EffectPoolType::TransferEffect, {40, 40, 0}, 0.5f);
    effect.Dispose();
    EXPECT_FALSE(effect.IsPlaying());
    // 1 s, twice the duration, so a timer that was still alive would have parked the object by
    // now.
    Frames(20);
    EXPECT_EQ(effect.EffectObject()->WorldPosition(), (Vector3{40, 40, 0}));
}

TEST_F(EffectTest, AnEffectThatGoesAwayBeforeItsTimerIsForgotten)
{
    engine::SceneObject* obj = nullptr;
    {
        Effect effect(EffectPoolType::BlockSmallEffect, {1, 2, 0}, 0.2f);
        obj = effect.EffectObject();
    }
    // 0.5 s against a timer of 0.2 s. The object outlives its Effect, so the pointer taken inside
    // the block can still be read.
    Frames(10); // the timer fires for an effect that no longer exists
    EXPECT_EQ(obj->WorldPosition(), (Vector3{1, 2, 0}));
}

} // namespace
