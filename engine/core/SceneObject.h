#pragma once
// A named node of the scene tree. A parent owns its children and their
// components; everything else refers to it through Handle<SceneObject>.
//
// Placement: every node has a local position, rotation (Euler degrees, z used)
// and scale. A node with a UIRect is laid out against its parent's rectangle by
// anchors and pivot; its local position is then derived from the anchored
// position, so setting either keeps the other in step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cassert>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Placement;
class UIRect;

enum class KeepWorld { Yes, No };

class SceneObject : public Tracked {
public:
    explicit SceneObject(std::string name = "SceneObject");
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Switching calls OnEnabled / OnDisabled on the components below that change.
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Survives LoadScene (set on the app's root).
    bool Persistent() const { return persistent_; }
    void SetPersistent(bool persistent) { persistent_ = persistent; }

    // --- tree
    SceneObject* Parent() const { return parent_; }
    size_t ChildCount() const { return children_.size(); }
    SceneObject* Child(size_t index) const { return children_.at(index).get(); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    // Appends a new child object owned by this one.
    SceneObject* CreateChild(std::string name);
    // Moves this object under `parent` (nullptr: a root of the scene) as its last child.
    void SetParent(SceneObject* parent, KeepWorld keep = KeepWorld::Yes);
    bool IsDescendantOf(const SceneObject* ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Path below this object, "A/B/C"; nullptr when a step is missing.
    SceneObject* Find(std::string_view path) const;
    // First object in this subtree (this one included) with `name`, depth first.
    SceneObject* FindInDescendants(std::string_view name, bool activeOnly = false);
    std::string Path() const;

    // --- placement
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 euler) { localEuler_ = euler; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    Affine2D LocalMatrix() const;
    // Local space to the canvas's screen space (pixels, y up, origin bottom-left).
    Affine2D WorldMatrix() const;
    Vector3 WorldPosition() const;
    void SetWorldPosition(Vector3 position);
    UIRect* Rect() const { return rect_; }
    // A root canvas places its node straight on the screen, ignoring its parents.
    void SetScreenPlacement(std::optional<Affine2D> placement) { screenPlacement_ = placement; }

    // --- components
    template <class T, class... Args>
    T* AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const
    {
        for (auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get()); typed && typed->IsAlive())
                return typed;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (auto* own = GetComponent<T>())
            return own;
        for (auto& child : children_)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* node = this; node; node = node->parent_)
            if (auto* found = node->GetComponent<T>())
                return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    void Attach(std::unique_ptr<Component> component);

    // Deferred Awake during a template build: components added while a build is
    // open are awoken together, parents first, when it closes.
    static void BeginBuild();
    static void EndBuild();

private:
    friend class Scene;
    friend class UIRect;
    void AwakeComponent(Component* component);
    // Brings OnEnabled / OnDisabled of this subtree in line with its activity.
    void RefreshActivation();
    void RefreshActivationBelow(bool parentActive);
    // Called by the scene when the object is destroyed: hooks, then handles go empty.
    void EndLifeRecursive();
    std::unique_ptr<SceneObject> DetachSelf();
    void AdoptChild(std::unique_ptr<SceneObject> child);

    std::string name_;
    bool activeSelf_ = true;
    bool persistent_ = false;
    int layer_ = 0;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    UIRect* rect_ = nullptr;          // set by the rectangle itself when it joins
    Placement* placement_ = nullptr;  // the same rectangle, seen as what places the object
    std::optional<Affine2D> screenPlacement_;
};

} // namespace engine
