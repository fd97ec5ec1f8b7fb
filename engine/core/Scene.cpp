/*
 * Holds the roots, the buried objects and the pending delayed destroys in one process-wide state
 * and runs component hooks over it. A destroyed object ends its life, leaves the tree and waits in
 * the graveyard until FlushDestroyed frees it. The walks over components first take a snapshot of
 * handles, so a hook may create or destroy objects without upsetting the loop that called it. A
 * component gets FixedUpdate only after UpdateComponents has started it.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/StateResets.h"

#include <algorithm>

namespace engine {
namespace {

struct PendingDestroy {
    Handle<SceneObject> object;
    float dueGameTime;
};

struct SceneState {
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    std::vector<PendingDestroy> delayed;
    Scene::DelayClock delayClock = nullptr;
};

SceneState& State()
{
    static SceneState state;
    static KeptReset reset;
    // The first touch registers Clear with StateResets; once ResetAll has run it, the next touch
    // registers it again.
    reset.Keep([] { Scene::Clear(); });
    return state;
}

void CollectActive(SceneObject& object, std::vector<Handle<Component>>& out)
{
    // An inactive object hides its whole subtree, so its children are not looked at even when they
    // are active themselves.
    if (!object.ActiveSelf())
        return;
    for (auto& component : object.Components())
        if (component->IsAlive() && component->Enabled())
            out.emplace_back(component.get());
    for (auto& child : object.Children())
        CollectActive(*child, out);
}

std::vector<Handle<Component>> ActiveComponents()
{
    std::vector<Handle<Component>> out;
    for (auto& root : State().roots)
        CollectActive(*root, out);
    return out;
}

} // namespace

std::vector<std::unique_ptr<SceneObject>>& Scene::MutableRoots() { return State().roots; }
const std::vector<std::unique_ptr<SceneObject>>& Scene::Roots() { return State().roots; }

SceneObject* Scene::Create(std::string name)
{
    State().roots.push_back(std::make_unique<SceneObject>(std::move(name)));
    return State().roots.back().get();
}

SceneObject* Scene::Find(std::string_view path)
{
    // For "Game/UIRoot" the slash is at 4: "Game" picks the root and "UIRoot" is looked up below
    // it. The first living root with that name decides; a later one of the same name is not tried.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& root : State().roots)
        if (root->Name() == first && root->IsAlive())
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    return nullptr;
}

SceneObject* Scene::FindByName(std::string_view name, bool activeOnly)
{
    for (auto& root : State().roots)
        if (auto* found = root->FindInDescendants(name, activeOnly))
            return found;
    return nullptr;
}

void Scene::Bury(std::unique_ptr<SceneObject> object) { State().graveyard.push_back(std::move(object)); }

void Scene::Destroy(SceneObject* object)
{
    if (!object || !object->IsAlive())
        return;
    // The hooks run while the object is still in the tree. Detaching hands over ownership, and
    // burying it keeps the memory valid for a hook of this very object that is still on the call
    // stack.
    object->EndLifeRecursive();
    Bury(object->DetachSelf());
}

void Scene::Destroy(SceneObject* object, Delay delay)
{
    if (!object || !object->IsAlive())
        return;
    if (delay.seconds <= 0) {
        Destroy(object);
        return;
    }
    if (!State().delayClock) {
        Log::Error("a delayed destroy needs the game clock (Scene::SetDelayClock); destroying at once");
        Destroy(object);
        return;
    }
    // The due time is fixed here, on the clock's present reading. The handle goes empty if the
    // object is destroyed sooner, which turns the entry into a no-op.
    State().delayed.push_back({Handle<SceneObject>(object), State().delayClock() + delay.seconds});
}

void Scene::SetDelayClock(DelayClock clock) { State().delayClock = clock; }

std::optional<float> Scene::NextDelayedDestroy()
{
    auto& state = State();
    std::optional<float> soonest;
    if (!state.delayClock)
        return soonest;
    float now = state.delayClock();
    // Entries whose object is already gone are passed over. With the clock at 10 and destroys due
    // at 12.5 and 11, the answer is 1; an overdue entry gives a negative number.
    for (const PendingDestroy& entry : state.delayed)
        if (entry.object && (!soonest || entry.dueGameTime - now < *soonest))
            soonest = entry.dueGameTime - now;
    return soonest;
}

void Scene::Destroy(Component* component)
{
    if (!component || !component->IsAlive())
        return;
    // OnDisabled is owed only after OnEnabled, and OnDestroy only after Awake. The flag is cleared
    // before the call so that a nested destroy does not run OnDisabled twice.
    if (component->enabledCalled_) {
        component->enabledCalled_ = false;
        component->OnDisabled();
    }
    if (component->awoken_)
        component->OnDestroy();
    component->EndLife();
    // Its memory stays with the object until the object goes; handles are empty now.
}

void Scene::FlushDestroyed() { State().graveyard.clear(); }

void Scene::UnloadNonPersistent()
{
    // Destroying changes the list of roots, so the doomed ones are gathered before the first goes.
    std::vector<SceneObject*> doomed;
    for (auto& root : State().roots)
        if (!root->Persistent())
            doomed.push_back(root.get());
    for (auto* object : doomed)
        Destroy(object);
}

void Scene::Clear()
{
    // The list is read afresh on each pass, so roots that a hook creates during the clearing are
    // destroyed too. Delayed entries are dropped afterwards, which also covers those added by
    // hooks.
    while (!State().roots.empty())
        Destroy(State().roots.back().get());
    State().delayed.clear();
    FlushDestroyed();
}

void Scene::UpdateComponents()
{
    auto& delayed = State().delayed;
    if (!delayed.empty() && State().delayClock) {
        float now = State().delayClock();
        // Due objects are collected first and destroyed after the erase, because their hooks may
        // schedule further delayed destroys and so change the list being filtered. An object
        // scheduled twice is harmless: its second handle is empty by then.
        std::vector<Handle<SceneObject>> due;
        std::erase_if(delayed, [&](PendingDestroy& entry) {
            if (!entry.object)
                return true;
            if (entry.dueGameTime > now + 1e-6f)
                return false;
            due.push_back(entry.object);
            return true;
        });
        for (auto& handle : due)
            Destroy(handle.Get());
    }

    // Components added by a hook from here on are not in the snapshot and get their Start in a
    // later call. All Starts run before the first Update, and all Updates before the first
    // LateUpdate; each step checks again, since an earlier hook may have destroyed or disabled the
    // component.
    auto components = ActiveComponents();
    for (auto& handle : components) {
        Component* component = handle.Get();
        if (component && !component->started_ && component->IsActiveAndEnabled()) {
            component->started_ = true;
            component->Start();
        }
    }
    for (auto& handle : components)
        if (Component* component = handle.Get(); component && component->started_ && component->IsActiveAndEnabled())
            component->Update();
    for (auto& handle : components)
        if (Component* component = handle.Get(); component && component->started_ && component->IsActiveAndEnabled())
            component->LateUpdate();
}

void Scene::FixedUpdateComponents()
{
    for (auto& handle : ActiveComponents())
        if (Component* component = handle.Get(); component && component->started_ && component->IsActiveAndEnabled())
            component->FixedUpdate();
}

void Scene::ForEachActiveComponent(const std::function<void(Component&)>& visit)
{
    // Only destruction is checked again here: a component disabled by an earlier visit is still
    // visited.
    for (auto& handle : ActiveComponents())
        if (Component* component = handle.Get())
            visit(*component);
}

} // namespace engine
