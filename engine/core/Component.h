#pragma once
// Base of everything attached to a scene object. The scene calls the hooks:
// Awake once when the component joins a live tree, Start before its first
// Update, Update and LateUpdate once per frame and FixedUpdate once per fixed
// step while active and enabled,
// OnDestroy when its object is destroyed. OnEnabled and OnDisabled come in
// pairs whenever the component starts or stops being active and enabled (its
// object or an ancestor switched, the component itself switched, joined or
// destroyed). Pointer hooks are called by the pointer-event system on the
// top-most hit and its ancestors; the UI calls OnRectSizeChanged when the
// object's rectangle changes size, and the frame loop OnImmediateGui once the
// canvases' picture is made, for drawing an immediate-mode overlay over it.
#include "engine/core/Handle.h"

#include <cstdint>

namespace engine {

class SceneObject;
struct PointerEventData;

enum class PointerEvent : std::uint8_t {
    Down = 1, Up = 2, Click = 4, BeginDrag = 8, Drag = 16, EndDrag = 32, Scroll = 64,
};
using PointerEventMask = std::uint8_t;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    SceneObject* Owner() const { return owner_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Called once when the component joins its object, before Awake; a component
    // the object keeps a direct pointer to (its UI rectangle) registers itself here.
    virtual void OnAttach() {}
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnRectSizeChanged() {}
    virtual void OnImmediateGui() {}

    // Which pointer events this component wants; the event system looks for the
    // first object, from the hit upwards, whose components want the event.
    virtual PointerEventMask HandledPointerEvents() const { return 0; }
    virtual void OnPointerEvent(PointerEvent, PointerEventData&) {}

private:
    friend class SceneObject;
    friend class Scene;
    // Calls OnEnabled / OnDisabled when being active and enabled differs from the last hook.
    void SyncEnabledHook(bool objectActive);
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;   // OnEnabled ran last, OnDisabled not yet
};

} // namespace engine
