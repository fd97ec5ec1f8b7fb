#pragma once
// The one scene of the process: its root objects, destruction (now or after a
// game-time delay), the per-frame component walk and scene loads.
//
// Destruction is two-step so that a component may destroy its own object from
// inside a hook: the object leaves the tree and every handle to it goes empty at
// once; its memory is freed at the end of the frame (FlushDestroyed).
#include "engine/core/SceneObject.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct Delay {
    float seconds = 0;
};

class Scene {
public:
    static SceneObject* Create(std::string name);
    static const std::vector<std::unique_ptr<SceneObject>>& Roots();
    // "Game/UIRoot/FirstLayer": the first step names a root.
    static SceneObject* Find(std::string_view path);
    // First object with this name anywhere, roots in order, depth first.
    static SceneObject* FindByName(std::string_view name, bool activeOnly = true);

    static void Destroy(SceneObject* object);
    static void Destroy(SceneObject* object, Delay delay);
    // The game clock that delayed destroys are measured on (seconds); the frame
    // loop hands it over when it opens, a test harness when it starts.
    using DelayClock = float (*)();
    static void SetDelayClock(DelayClock clock);
    // Seconds on the delay clock until the soonest delayed destroy; none: none waits.
    static std::optional<float> NextDelayedDestroy();
    static void Destroy(Component* component);
    static void FlushDestroyed();

    // Destroys every root that is not persistent.
    static void UnloadNonPersistent();
    // Destroys everything; for tests and shutdown.
    static void Clear();

    // One frame of component hooks: due delayed destructions, Start, Update, LateUpdate.
    static void UpdateComponents();
    // The FixedUpdate hooks of one fixed step.
    static void FixedUpdateComponents();

    // Visits every component of active objects, depth first, parents first.
    static void ForEachActiveComponent(const std::function<void(Component&)>& visit);

    template <class T>
    static T* FindComponentOfType()
    {
        T* found = nullptr;
        ForEachActiveComponent([&](Component& component) {
            if (!found)
                if (auto* typed = dynamic_cast<T*>(&component); typed && typed->Enabled())
                    found = typed;
        });
        return found;
    }

private:
    friend class SceneObject;
    static std::vector<std::unique_ptr<SceneObject>>& MutableRoots();
    static void Bury(std::unique_ptr<SceneObject> object);
};

} // namespace engine
