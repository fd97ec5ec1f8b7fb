/*
 * Drives particle emitters through simulated frames and checks emission, ageing, stopping,
 * drawing, building from a template and stepping at a reduced frame rate. The fixture makes
 * emitters with small known settings, so particle counts follow from the elapsed time. Playing
 * releases the burst at once, and later frames add particles at the rate and drop those past their
 * lifetime. Drawing goes through the canvas walk into a draw list, whose vertices are compared
 * with the living particles.
 */
#include "support/SceneFixture.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/ui/CanvasWalk.h"

using namespace engine;

namespace {

class ParticleSystemTest : public SceneFixture {
protected:
    // With these settings a cycle lasts 1 s, starts with 5 particles and adds one every 0.1 s,
    // each living 0.5 s. Pass a canvas as parent when the particles are to be drawn.
    ParticleSystem* MakeSystem(SceneObject* parent = nullptr)
    {
        SceneObject* object = parent ? parent->CreateChild("Sparks") : Scene::Create("Sparks");
        auto* system = object->AddComponent<ParticleSystem>();
        ParticleSettings& s = system->Settings();
        s.duration = 1;
        s.rate = 10;
        s.burst = 5;
        s.startLifetime = 0.5f;
        s.maxParticles = 100;
        return system;
    }
};

TEST_F(ParticleSystemTest, PlayBurstsThenEmitsAtItsRateInTheStartColour)
{
    ParticleSystem* system = MakeSystem();
    system->SetStartColor({1, 0, 0, 1});
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 5);
    Frames(10, 0.03f); // 0.3 s: 3 more at 10 per second, none of the burst old enough to go
    EXPECT_EQ(system->ParticleCount(), 8);
    for (const auto& particle : system->Particles())
        EXPECT_EQ(particle.color, (Color{1, 0, 0, 1}));
}

TEST_F(ParticleSystemTest, ACycleEndsUnlessItLoops)
{
    ParticleSystem* once = MakeSystem();
    ParticleSystem* looping = MakeSystem();
    looping->Settings().looping = true;
    once->Play();
    looping->Play();
    // 1.2 s is past the cycle of 1 s, so the emitter that does not loop has ended.
    Frames(12, 0.1f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    Frames(10, 0.1f);
    EXPECT_EQ(once->ParticleCount(), 0); // every particle has lived out its life
    EXPECT_GT(looping->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StopLetsParticlesPlayOutClearRemovesThem)
{
    ParticleSystem* system = MakeSystem();
    system->Play();
    // At 0.3 s the burst is still alive, since a particle lives 0.5 s.
    Frames(3, 0.1f);
    system->Stop();
    int living = system->ParticleCount();
    EXPECT_GT(living, 0);
    // The oldest particles are now 0.35 s old, so some must remain although nothing new is
    // emitted.
    Frames(1, 0.05f);
    EXPECT_LE(system->ParticleCount(), living);
    EXPECT_GT(system->ParticleCount(), 0);
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0);
    // Half a second at 10 per second would bring about five new particles if the emitter were
    // still running.
    Frames(5, 0.1f);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAsFadingQuadsUnderACanvas)
{
    SceneObject* canvas = MakeCanvas();
    ParticleSystem* system = MakeSystem(canvas);
    system->Settings().gravity = {0, 0};
    system->SetStartColor({0, 1, 0, 1});
    system->Play();
    Frames(1, 0.25f); // half a life
    DrawList list;
    CanvasWalk::ForEachGraphic([&](Graphic& graphic) { graphic.Draw(list); });
    size_t vertices = 0;
    for (const auto& command : list.Commands())
        vertices += command.vertices.size();
    // Each particle is a quad of four vertices, and the canvas holds no other graphic that would
    // add to the sum.
    ASSERT_EQ(vertices, size_t(4 * system->ParticleCount()));
    const DrawVertex& vertex = list.Commands()[0].vertices[0];
    EXPECT_FLOAT_EQ(vertex.color.g, 1);
    // Opacity falls in a straight line with age: a burst particle 0.25 s into a life of 0.5 s is
    // drawn at 1 - 0.5 = 0.5. The first vertex is compared with the first particle, so drawing has
    // to keep their order.
    EXPECT_NEAR(vertex.color.a, 1 - system->Particles()[0].age / system->Particles()[0].lifetime, 1e-5);
    // Particles are drawn but do not take hits, so they cannot block what lies beneath them.
    EXPECT_FALSE(system->HitTest({360, 780}));
}

TEST_F(ParticleSystemTest, TemplatesDescribeAnEmitter)
{
    // The component types are registered first because the template names its component by a
    // string.
    RegisterEngineComponents();
    auto root = nlohmann::ordered_json::parse(R"({
        "name": "Glow",
        "components": [ { "type": "ParticleSystem", "startColor": "#ffcc00", "duration": 0.5, "rate": 0,
                          "burst": 7, "startLifetime": 2, "spread": 90, "playOnAwake": true } ] })");
    std::string error;
    SceneObject* object = TemplateBuilder::Build(root, "test", nullptr, error);
    ASSERT_NE(object, nullptr) << error;
    auto* system = object->GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->IsPlaying());
    // No frame has run and the rate is 0, so all seven come from the burst that playOnAwake
    // releases during the build.
    EXPECT_EQ(system->ParticleCount(), 7);
    // The green part cc is 204, and 204/255 = 0.8.
    EXPECT_FLOAT_EQ(system->StartColor().g, 0.8f);
    for (const auto& particle : system->Particles())
        EXPECT_GE(particle.velocity.y, 0); // a 90 degree cone opens upwards
}

} // namespace

namespace {

TEST_F(ParticleSystemTest, PacedSystemMovesOnlyOnItsStepsAndLosesNoTime)
{
    ParticleSystem* paced = MakeSystem();
    ParticleSystem* free = MakeSystem();
    paced->Settings().frameRate = 10;
    // Both emitters get the same seed and settings apart from the frame rate, so a difference in
    // age comes from the pacing.
    for (ParticleSystem* system : {paced, free}) {
        system->Settings().looping = true;
        system->SetSeed(7);
        system->Play();
    }
    int moves = 0;
    std::vector<ParticleSystem::Particle> before = paced->Particles();
    for (int frame = 0; frame < 90; ++frame) {
        // The need is read before the frame because it tells how long the system can wait for that
        // coming frame.
        FrameNeed need = paced->Need();
        Frame();
        // A step shows as a changed count or a changed age of the first particle. The size is
        // compared first, so the first element is read only when both lists have one.
        bool moved = paced->Particles().size() != before.size() ||
                     (!before.empty() && paced->Particles()[0].age != before[0].age);
        moves += moved;
        if (!moved)
            EXPECT_GT(*need.Seconds(), 0.0) << "frame " << frame << ": a frame between steps is not needed";
        before = paced->Particles();
    }
    // 90 frames make one second, which holds ten steps of 0.1 s. One more or less is allowed for
    // where the first and last steps fall.
    EXPECT_NEAR(moves, 10, 1) << "ten steps in a second";
    // Within a step, the paced system has lived all the time the free one has.
    float pacedAge = 0, freeAge = 0;
    for (const auto& particle : paced->Particles())
        pacedAge = std::max(pacedAge, particle.age);
    for (const auto& particle : free->Particles())
        freeAge = std::max(freeAge, particle.age);
    // The paced system may lag by up to one step of 0.1 s, the time it has gathered but not yet
    // applied.
    EXPECT_NEAR(pacedAge, freeAge, 0.1f + 1e-3f);
}

} // namespace
