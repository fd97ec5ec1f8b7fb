#pragma once
// Presses on scene objects as a person makes them: a press and a release (a
// click) at the centre of the object's rectangle, in screen space. A name
// means what it means to a script (engine::ScriptRunner::FindTarget): a path
// with "/", or the first active object of that name, top-most canvas first.
#include "engine/app/ScriptRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIRect.h"

#include <string>

class PointerInput {
public:
    // The active object with a rectangle that NAME means, or null.
    static engine::SceneObject* Target(const std::string& name)
    {
        engine::SceneObject* target = engine::ScriptRunner::FindTarget(name);
        return target && target->Rect() && target->ActiveInHierarchy() ? target : nullptr;
    }
    static engine::Vector2 CentreOf(const engine::SceneObject& object)
    {
        engine::Vector2 corners[4];
        object.Rect()->GetWorldCorners(corners);
        return (corners[0] + corners[2]) * 0.5f;
    }

    // A click on the named object now, straight into the pointer-event
    // system; false when nothing of that name can be pressed.
    static bool Press(const std::string& name)
    {
        engine::SceneObject* target = Target(name);
        if (!target)
            return false;
        PressAt(CentreOf(*target));
        return true;
    }
    static void PressAt(engine::Vector2 point)
    {
        engine::PointerEvents::PointerDown(point);
        engine::PointerEvents::PointerUp(point);
    }
    // What a window's left click at `point` brings in a frame's event step:
    // the mouse button of this frame, then the press and the release.
    static void WindowClickAt(engine::Vector2 point)
    {
        engine::Input::PressMouseButton(0);
        PressAt(point);
    }
};
