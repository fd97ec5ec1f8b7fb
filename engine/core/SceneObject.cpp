/*
 * Implements the scene tree's nodes: ownership, activation, 2D placement and the life of
 * components. Each node is owned by its parent's child list or by the scene's root list, and
 * moving it passes that ownership along. An attached component gets OnAttach, then Awake, then
 * OnEnabled if it is active; while a build is open, the last two wait for the outermost EndBuild.
 * Later activity changes run down the subtree and end in SyncEnabledHook, which tells a component
 * only about real changes. World placement is computed on request by multiplying matrices up the
 * parents, so nothing cached needs refreshing.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Placement.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {
namespace {

// Shared by all objects: the depth lets builds nest, and the list keeps components in the order
// they were attached. Handles let a component destroyed before the build closes drop out.
int buildDepth = 0;
std::vector<Handle<Component>> pendingAwake;

} // namespace

bool Component::IsActiveAndEnabled() const
{
    return enabled_ && IsAlive() && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    // On an inactive object this just records the wish; OnEnabled follows once the object becomes
    // active.
    enabled_ = enabled;
    if (owner_)
        SyncEnabledHook(owner_->ActiveInHierarchy());
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const
{
    for (const SceneObject* node = this; node; node = node->parent_)
        if (!node->activeSelf_)
            return false;
    return IsAlive();
}

void SceneObject::SetActive(bool active)
{
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    RefreshActivation();
}

void SceneObject::RefreshActivation() { RefreshActivationBelow(!parent_ || parent_->ActiveInHierarchy()); }

void SceneObject::RefreshActivationBelow(bool parentActive)
{
    // Activity is handed down rather than looked up at each level. With the parent off, a child
    // whose own switch is on still comes out inactive and its components get OnDisabled.
    bool active = parentActive && activeSelf_ && IsAlive();
    // Handles: a hook may add or destroy components and children.
    std::vector<Handle<Component>> components;
    components.reserve(components_.size());
    for (auto& component : components_)
        components.emplace_back(component.get());
    for (auto& handle : components)
        if (Component* component = handle.Get())
            component->SyncEnabledHook(active);
    std::vector<Handle<SceneObject>> children;
    children.reserve(children_.size());
    for (auto& child : children_)
        children.emplace_back(child.get());
    // A hook may have moved the child elsewhere, where SetParent has already refreshed it against
    // its new parent.
    for (auto& handle : children)
        if (SceneObject* child = handle.Get(); child && child->parent_ == this)
            child->RefreshActivationBelow(active);
}

void Component::SyncEnabledHook(bool objectActive)
{
    // The awoken_ test keeps OnEnabled from arriving before Awake, for instance on components
    // waiting for a build to close.
    bool on = objectActive && awoken_ && enabled_ && IsAlive();
    if (on == enabledCalled_)
        return;
    // Recorded before the hook runs, so a nested call from inside it compares against the new
    // state and does not repeat the hook.
    enabledCalled_ = on;
    if (on)
        OnEnabled();
    else
        OnDisabled();
}

SceneObject* SceneObject::CreateChild(std::string name)
{
    auto child = std::make_unique<SceneObject>(std::move(name));
    SceneObject* raw = child.get();
    AdoptChild(std::move(child));
    return raw;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child)
{
    child->parent_ = this;
    children_.push_back(std::move(child));
}

// The caller receives ownership and must store the result, or the object is freed at once.
std::unique_ptr<SceneObject> SceneObject::DetachSelf()
{
    auto& siblings = parent_ ? parent_->children_ : Scene::MutableRoots();
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    assert(it != siblings.end() && "object is not in the scene tree");
    // Moved out first, so that the erase removes an empty pointer instead of deleting this object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void SceneObject::SetParent(SceneObject* parent, KeepWorld keep)
{
    if (parent == parent_)
        return;
    // Such a move would make a cycle of owners cut off from the roots, and the climbs along
    // parent_ would not end.
    if (parent && (parent == this || parent->IsDescendantOf(this))) {
        Log::Error("cannot move an object under itself or its own descendant: " + name_);
        return;
    }
    // Measured before detaching, while the old parent still contributes to it.
    Affine2D world = WorldMatrix();
    auto self = DetachSelf();
    if (parent)
        parent->AdoptChild(std::move(self));
    else
        Scene::MutableRoots().push_back(std::move(self));
    // Hooks run here with the old local values under the new parent, before the world placement is
    // restored.
    RefreshActivation();
    if (keep == KeepWorld::No)
        return;
    // Keep the world placement: the new local matrix is parent⁻¹ · world.
    Affine2D parentWorld = parent ? parent->WorldMatrix() : Affine2D{};
    Affine2D local = parentWorld.Inverse() * world;
    // Splits the matrix back into scale and rotation. (a, b) is the turned x axis, so its length
    // is sx, and the determinant is sx times sy. Scale (2, 3) turned by 90 degrees has a=0, b=2,
    // c=-3, d=0, giving sx=2, det=6, sy=3 and 90 degrees. A mirrored matrix has a negative
    // determinant, which lands in sy. Skew has no field to hold it and is dropped.
    float sx = std::sqrt(local.a * local.a + local.b * local.b);
    float det = local.a * local.d - local.b * local.c;
    float sy = sx != 0 ? det / sx : 0;
    float degrees = std::atan2(local.b, local.a) * 180.0f / 3.14159265358979f;
    // Goes through the setter so that a placement component, if there is one, takes over the new
    // position too.
    SetLocalPosition({local.tx, local.ty, localPosition_.z});
    localEuler_.z = degrees;
    localScale_ = {sx, sy, localScale_.z};
}

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const
{
    for (const SceneObject* node = parent_; node; node = node->parent_)
        if (node == ancestor)
            return true;
    return false;
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = parent_ ? parent_->children_ : Scene::Roots();
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = parent_ ? parent_->children_ : Scene::MutableRoots();
    int current = SiblingIndex();
    if (current < 0)
        return;
    // The index is the final position, counted with this object already taken out. In A B C D,
    // moving A to 2 leaves B C D and inserts before D, giving B C A D.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void SceneObject::SetAsLastSibling()
{
    const auto& siblings = parent_ ? parent_->children_ : Scene::Roots();
    SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

SceneObject* SceneObject::Find(std::string_view path) const
{
    // An empty path answers this object itself. Each step follows the first child of that name and
    // does not come back to try a sibling of the same name. Inactive children count as well.
    const SceneObject* node = this;
    while (!path.empty() && node) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (auto& child : node->children_)
            if (child->name_ == step) {
                next = child.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(node);
}

SceneObject* SceneObject::FindInDescendants(std::string_view name, bool activeOnly)
{
    // An inactive node hides its whole subtree, even descendants whose own switch is on.
    if (activeOnly && !activeSelf_)
        return nullptr;
    if (name_ == name)
        return this;
    for (auto& child : children_)
        if (auto* found = child->FindInDescendants(name, activeOnly))
            return found;
    return nullptr;
}

std::string SceneObject::Path() const
{
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Vector3 SceneObject::LocalPosition() const
{
    // With a placement, x and y come from it and the stored pair is ignored; z stays with the
    // node.
    if (!placement_)
        return localPosition_;
    Vector2 p = placement_->PlacedPosition();
    return {p.x, p.y, localPosition_.z};
}

void SceneObject::SetLocalPosition(Vector3 position)
{
    localPosition_ = position;
    if (placement_)
        placement_->SetPlacedPosition(position.XY());
}

Affine2D SceneObject::LocalMatrix() const
{
    return Affine2D::Trs(LocalPosition().XY(), localEuler_.z, {localScale_.x, localScale_.y});
}

Affine2D SceneObject::WorldMatrix() const
{
    // The node's own position is left out along with its parents; rotation and scale still apply.
    // Descendants inherit this through their climb.
    if (screenPlacement_)
        return *screenPlacement_ * Affine2D::Trs({}, localEuler_.z, {localScale_.x, localScale_.y});
    Affine2D local = LocalMatrix();
    return parent_ ? parent_->WorldMatrix() * local : local;
}

Vector3 SceneObject::WorldPosition() const
{
    Affine2D m = WorldMatrix();
    // The matrix is two-dimensional, so z is the node's own value and does not add up over the
    // parents.
    return {m.tx, m.ty, localPosition_.z};
}

void SceneObject::SetWorldPosition(Vector3 position)
{
    Affine2D parentWorld = parent_ ? parent_->WorldMatrix() : Affine2D{};
    // With a parent at (10, 0) scaled by 2, world (14, 0) becomes local (2, 0).
    Vector2 local = parentWorld.Inverse().Apply(position.XY());
    SetLocalPosition({local.x, local.y, position.z});
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->owner_ = this;
    Component* raw = component.get();
    // OnAttach sees the owner, but the component is not in the list yet, so GetComponent cannot
    // find it there. Awake runs after it has joined.
    raw->OnAttach();
    components_.push_back(std::move(component));
    if (buildDepth > 0)
        pendingAwake.emplace_back(raw);
    else
        AwakeComponent(raw);
}

void SceneObject::AwakeComponent(Component* component)
{
    if (component->awoken_)
        return;
    // Set before Awake, so a nested call does not wake the component twice. The handle then tells
    // whether Awake destroyed it, in which case OnEnabled is skipped.
    component->awoken_ = true;
    Handle<Component> alive(component);
    component->Awake();
    if (alive)
        component->SyncEnabledHook(ActiveInHierarchy());
}

void SceneObject::BeginBuild() { ++buildDepth; }

void SceneObject::EndBuild()
{
    assert(buildDepth > 0 && "EndBuild without BeginBuild");
    if (--buildDepth > 0)
        return;
    // The list is emptied before any Awake runs, because an Awake may open a build of its own and
    // queue new components.
    auto pending = std::move(pendingAwake);
    pendingAwake.clear();
    for (auto& handle : pending)
        if (Component* component = handle.Get())
            component->Owner()->AwakeComponent(component);
}

void SceneObject::EndLifeRecursive()
{
    // Children end first, so a parent's OnDestroy finds the handles to them already empty.
    for (auto& child : children_)
        child->EndLifeRecursive();
    for (auto& component : components_) {
        if (component->enabledCalled_) {
            component->enabledCalled_ = false;
            component->OnDisabled();
        }
        // A component destroyed singly is still in the list but no longer alive, so its OnDestroy
        // does not run again.
        if (component->IsAlive() && component->awoken_)
            component->OnDestroy();
        component->EndLife();
    }
    EndLife();
}

} // namespace engine
