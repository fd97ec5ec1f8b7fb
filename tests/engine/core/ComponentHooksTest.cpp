/*
 * Checks when components hear Awake, OnEnabled, OnDisabled and OnDestroy, using a Recorder that
 * writes its hooks to the fixture's log. The enable hooks follow the combined state of the
 * component, its object and all ancestors, and are heard when that result changes, not at each
 * call to SetActive or SetEnabled. Several tests clear the log after setting up, so that what they
 * compare comes from the step under test.
 */
#include "support/SceneFixture.h"

#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes down every hook it hears, in order.
class Recorder : public Component {
public:
    // The log is borrowed and must outlive the component, which still writes to it from OnDestroy.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void Awake() override { log_->push_back("Awake"); }
    void OnEnabled() override { log_->push_back("Enabled"); }
    void OnDisabled() override { log_->push_back("Disabled"); }
    void OnDestroy() override { log_->push_back("Destroyed"); }

private:
    std::vector<std::string>* log_;
};

using Heard = std::vector<std::string>;

} // namespace

class ComponentHooks : public SceneFixture {
protected:
    Heard log;
};

TEST_F(ComponentHooks, JoiningAnActiveObjectEnablesAfterAwake)
{
    SceneObject* object = Scene::Create("Object");
    object->AddComponent<Recorder>(&log);
    EXPECT_EQ(log, (Heard{"Awake", "Enabled"}));
}

TEST_F(ComponentHooks, AncestorsSwitchingOffAndOnAreHeardOnlyWhenTheyChangeAnything)
{
    SceneObject* parent = Scene::Create("Parent");
    SceneObject* child = parent->CreateChild("Child");
    child->AddComponent<Recorder>(&log);
    log.clear();

    parent->SetActive(false);
    EXPECT_EQ(log, (Heard{"Disabled"}));
    child->SetActive(false);   // already off through its parent
    parent->SetActive(true);   // still off by itself
    EXPECT_EQ(log, (Heard{"Disabled"}));
    // The parent is on again by now, so this last switch changes the combined state and is heard.
    child->SetActive(true);
    EXPECT_EQ(log, (Heard{"Disabled", "Enabled"}));
    parent->SetActive(true);   // no change
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(ComponentHooks, SwitchingTheComponentItselfAndDestroyingIt)
{
    SceneObject* object = Scene::Create("Object");
    auto* recorder = object->AddComponent<Recorder>(&log);
    log.clear();
    recorder->SetEnabled(false);
    // Repeating the present state is silent, so the two calls leave one entry.
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    EXPECT_EQ(log, (Heard{"Disabled", "Enabled"}));
    log.clear();
    Scene::Destroy(object);
    // Both hooks have run by the time Destroy returns, without a flush, and an enabled component
    // is disabled before it is destroyed.
    EXPECT_EQ(log, (Heard{"Disabled", "Destroyed"}));
}

TEST_F(ComponentHooks, ADisabledComponentIsNotDisabledAgainWhenDestroyed)
{
    SceneObject* object = Scene::Create("Object");
    auto* recorder = object->AddComponent<Recorder>(&log);
    recorder->SetEnabled(false);
    log.clear();
    // Destroys the component alone. It was switched off already, so no second Disabled comes
    // before Destroyed.
    Scene::Destroy(recorder);
    EXPECT_EQ(log, (Heard{"Destroyed"}));
}

TEST_F(ComponentHooks, MovingUnderAnInactiveParentDisables)
{
    SceneObject* off = Scene::Create("Off");
    off->SetActive(false);
    SceneObject* object = Scene::Create("Object");
    object->AddComponent<Recorder>(&log);
    log.clear();
    // The object's own active flag is untouched; the new parent alone switches it off, and moving
    // back to the root switches it on again.
    object->SetParent(off);
    EXPECT_EQ(log, (Heard{"Disabled"}));
    object->SetParent(nullptr);
    EXPECT_EQ(log, (Heard{"Disabled", "Enabled"}));
}

TEST_F(ComponentHooks, InsideAnInactiveTreeNothingIsEnabledUntilItIsSwitchedOn)
{
    SceneObject* parent = Scene::Create("Parent");
    parent->SetActive(false);
    parent->CreateChild("Child")->AddComponent<Recorder>(&log);
    // Awake does not wait for the tree to become active, but Enabled does.
    EXPECT_EQ(log, (Heard{"Awake"}));
    parent->SetActive(true);
    EXPECT_EQ(log, (Heard{"Awake", "Enabled"}));
}

TEST_F(ComponentHooks, ATemplateBuildEnablesOnceEverythingIsAwake)
{
    SceneObject::BeginBuild();
    SceneObject* object = Scene::Create("Object");
    object->AddComponent<Recorder>(&log);
    // Between BeginBuild and EndBuild even Awake is held back; EndBuild then runs it ahead of
    // Enabled.
    EXPECT_TRUE(log.empty());
    SceneObject::EndBuild();
    EXPECT_EQ(log, (Heard{"Awake", "Enabled"}));
}
