/*
 * Builds small object trees and checks lookup by path, sibling order, reparenting, destruction and
 * the order of component hooks. Objects come from the scene and are linked through parents, while
 * handles watch whether a destroyed object still reads as present. Destruction shows in two
 * stages: a handle turns empty at once, and a later flush releases the memory. Tests that depend
 * on game time or on hooks step frames through the fixture.
 */
#include "support/SceneFixture.h"

#include "engine/core/SceneObject.h"

#include <cmath>

using namespace engine;

class SceneTree : public SceneFixture {};

TEST_F(SceneTree, HandleReadsEmptyAfterDestruction)
{
    SceneObject* root = Scene::Create("Root");
    SceneObject* child = root->CreateChild("Child");
    Handle<SceneObject> handle(child);
    ASSERT_EQ(handle.Get(), child);
    // Only the root is destroyed, yet the handle watches the child: destruction has to reach the
    // whole subtree for the next check to hold.
    Scene::Destroy(root);
    EXPECT_FALSE(handle) << "empty at once, before the memory is freed";
    Scene::FlushDestroyed();
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(SceneTree, FindByPathAndSiblingOrder)
{
    SceneObject* game = Scene::Create("Game");
    SceneObject* ui = game->CreateChild("UIRoot");
    SceneObject* first = ui->CreateChild("FirstLayer");
    SceneObject* second = ui->CreateChild("SecondLayer");
    EXPECT_EQ(Scene::Find("Game/UIRoot/SecondLayer"), second);
    EXPECT_EQ(Scene::Find("Game/UIRoot/Missing"), nullptr);
    EXPECT_EQ(Scene::Find("Other/UIRoot"), nullptr);

    // The children go from first, second to second, first, so the moved one now has index 1.
    // Moving it to the front restores the old order.
    first->SetAsLastSibling();
    EXPECT_EQ(ui->Child(0), second);
    EXPECT_EQ(first->SiblingIndex(), 1);
    first->SetAsFirstSibling();
    EXPECT_EQ(ui->Child(0), first);
}

TEST_F(SceneTree, AttachKeepsWorldPlacement)
{
    SceneObject* a = Scene::Create("A");
    a->SetLocalPosition({100, 50, 0});
    a->SetLocalEulerAngles({0, 0, 90});
    a->SetLocalScale({2, 2, 1});
    SceneObject* b = Scene::Create("B");
    b->SetLocalPosition({10, 20, 0});

    // Worked through for b: the offset from a is (10-100, 20-50) = (-90, -30), turned back by 90
    // degrees it is (-30, 90), and halved by the scale it becomes the local position (-15, 45).
    // The local scale is 1/2 and the local angle 0-90 = -90.
    b->SetParent(a, KeepWorld::Yes);
    Vector3 world = b->WorldPosition();
    EXPECT_NEAR(world.x, 10, 1e-3);
    EXPECT_NEAR(world.y, 20, 1e-3);
    EXPECT_NEAR(b->LocalScale().x, 0.5f, 1e-4);
    EXPECT_NEAR(b->LocalEulerAngles().z, -90, 1e-3);

    SceneObject* c = Scene::Create("C");
    c->SetLocalPosition({10, 20, 0});
    c->SetParent(a, KeepWorld::No);
    EXPECT_EQ(c->LocalPosition(), (Vector3{10, 20, 0}));
}

TEST_F(SceneTree, MovingUnderOwnDescendantIsRefused)
{
    SceneObject* a = Scene::Create("A");
    SceneObject* b = a->CreateChild("B");
    // The refused move must leave both links as they were, otherwise a and b would form a cycle
    // cut off from the roots.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
}

TEST_F(SceneTree, DelayedDestructionWaitsForGameTime)
{
    SceneObject* a = Scene::Create("A");
    Handle<SceneObject> handle(a);
    Scene::Destroy(a, Delay{0.3f});
    Frames(26); // 0.289 s
    EXPECT_TRUE(handle);
    // 28 frames come to about 0.311 s, just past the delay of 0.3 s.
    Frames(2);
    EXPECT_FALSE(handle);
}

namespace {

// Each hook writes through the log pointer, so it has to be set before the first one, Awake, runs.
struct TreeRecorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Awake() override { log->push_back(tag + ":Awake"); }
    void Start() override { log->push_back(tag + ":Start"); }
    void Update() override { log->push_back(tag + ":Update"); }
    void OnDestroy() override { log->push_back(tag + ":OnDestroy"); }
};

struct SelfDestroyer : Component {
    int updates = 0;
    void Update() override
    {
        ++updates;
        Scene::Destroy(Owner());
    }
};

} // namespace

TEST_F(SceneTree, HooksRunInOrderAndNotWhileInactive)
{
    std::vector<std::string> log;
    SceneObject* a = Scene::Create("A");
    // Between BeginBuild and EndBuild the Awake hook is held back, which leaves time to set the
    // log and the tag it uses.
    SceneObject::BeginBuild();
    auto* recorder = a->AddComponent<TreeRecorder>();
    recorder->log = &log;
    recorder->tag = "a";
    SceneObject::EndBuild();
    Frames(1);
    // The frame run while inactive adds no second Update to the log, but OnDestroy still arrives
    // when the inactive object is destroyed.
    a->SetActive(false);
    Frames(1);
    Scene::Destroy(a);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:Start", "a:Update", "a:OnDestroy"}));
}

TEST_F(SceneTree, ComponentMayDestroyItsOwnObject)
{
    SceneObject* a = Scene::Create("A");
    // The object is destroyed from inside its own component's Update. The frames after that must
    // cope with it being gone from the roots.
    Handle<SelfDestroyer> component(a->AddComponent<SelfDestroyer>());
    Frames(3);
    EXPECT_FALSE(component);
    EXPECT_TRUE(Scene::Roots().empty());
}
