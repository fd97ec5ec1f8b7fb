/*
 * Resolves the names a script uses to scene objects and gives their place on the screen. Find
 * splits off a "#K" ending first: without one FindFirst searches in the order things are stacked,
 * with one FindNth counts matches in tree order across the roots. Both walks skip an inactive
 * object together with its children. The two coordinate helpers then turn the object found, and
 * moves relative to it, into screen positions.
 */
#include "engine/app/ScriptTarget.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UIRect.h"

#include <cctype>
#include <vector>

namespace engine {
namespace {

// Top-most first: canvases from the highest sort order, children from the last.
SceneObject* FindTopMost(SceneObject& object, const std::string& name)
{
    // Returning here hides the whole subtree, so an active child below an inactive parent is not
    // matched.
    if (!object.ActiveSelf())
        return nullptr;
    // Children are tried before the object itself, last child first, because a later child is
    // drawn over its siblings and parent.
    for (size_t i = object.ChildCount(); i-- > 0;)
        if (auto* found = FindTopMost(*object.Child(i), name))
            return found;
    return object.Name() == name ? &object : nullptr;
}

SceneObject* FindFirst(const std::string& name)
{
    // The whole path is tried from the roots first. Failing that, "Menu/List/Item" becomes a
    // search for "Menu" and then "List/Item" below it. The first step holds no slash, so the
    // recursion goes one level deep. Just the first "Menu" found is tried.
    if (name.find('/') != std::string::npos) {
        if (auto* found = Scene::Find(name))
            return found;
        // A path below some object: find its first step by name, then walk.
        std::string first = name.substr(0, name.find('/'));
        std::string rest = name.substr(name.find('/') + 1);
        if (auto* start = FindFirst(first))
            return start->Find(rest);
        return nullptr;
    }
    auto canvases = CanvasWalk::RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (auto* found = FindTopMost(*(*it)->Owner(), name))
            return found;
    // Reached when no canvas holds the name, for instance for an object outside the UI.
    return Scene::FindByName(name, true);
}

// Splits at each slash and always yields at least one step: "A/B" gives "A" and "B", "A" gives
// itself. Empty steps are kept.
std::vector<std::string> Steps(const std::string& path)
{
    std::vector<std::string> steps;
    size_t begin = 0;
    for (size_t slash; (slash = path.find('/', begin)) != std::string::npos; begin = slash + 1)
        steps.push_back(path.substr(begin, slash - begin));
    steps.push_back(path.substr(begin));
    return steps;
}

// The object's own name and its parents' names end the path.
bool EndsPath(const SceneObject& object, const std::vector<std::string>& steps)
{
    const SceneObject* node = &object;
    // Compares from the last step upwards, so the path may start at any depth; running out of
    // parents before steps is a mismatch.
    for (size_t i = steps.size(); i-- > 0; node = node->Parent())
        if (!node || node->Name() != steps[i])
            return false;
    return true;
}

// The ordinal-th active object (counting down to 0) whose path ends with `steps`, in tree order.
SceneObject* FindNth(SceneObject& object, const std::vector<std::string>& steps, int& ordinal)
{
    if (!object.ActiveSelf())
        return nullptr;
    // The short circuit lets matches alone lower the counter: for "Row#2" the first Row takes it
    // from 2 to 1, the second to 0 and is returned.
    if (EndsPath(object, steps) && --ordinal == 0)
        return &object;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* found = FindNth(*object.Child(i), steps, ordinal))
            return found;
    return nullptr;
}

} // namespace

bool ScriptTarget::SplitOrdinal(const std::string& name, std::string& base, int& ordinal)
{
    // The last "#" counts, so "A#1#2" splits into "A#1" and 2. A "#" at the very start or end
    // belongs to the name. On false the outputs are left untouched.
    size_t hash = name.rfind('#');
    if (hash == std::string::npos || hash == 0 || hash + 1 >= name.size())
        return false;
    std::string digits = name.substr(hash + 1);
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    // Six digits at most keep the value within 999999, so std::stoi cannot throw for overflow.
    if (digits.size() > 6)
        return false;
    base = name.substr(0, hash);
    ordinal = std::stoi(digits);
    return true;
}

SceneObject* ScriptTarget::Find(const std::string& name)
{
    std::string base;
    int ordinal = 0;
    if (!SplitOrdinal(name, base, ordinal))
        return FindFirst(name);
    // Counting starts at 1, so "Row#0" finds nothing.
    if (ordinal < 1)
        return nullptr;
    auto steps = Steps(base);
    for (auto& root : Scene::Roots())
        if (auto* found = FindNth(*root, steps, ordinal))
            return found;
    return nullptr;
}

Vector2 ScriptTarget::CentreOf(const SceneObject& object)
{
    if (UIRect* rect = object.Rect()) {
        Vector2 corners[4];
        rect->GetWorldCorners(corners);
        // The midpoint of a diagonal, which stays the centre when the rectangle is rotated or
        // scaled; it relies on corners 0 and 2 being opposite.
        return (corners[0] + corners[2]) * 0.5f;
    }
    Vector3 p = object.WorldPosition();
    return {p.x, p.y};
}

Vector2 ScriptTarget::DesignToScreen(const SceneObject& object, Vector2 designDelta)
{
    // The root-most canvas sets the design scale.
    const Canvas* root = nullptr;
    // There is no break, so each canvas met on the way up replaces the one before and the
    // outermost remains.
    for (const SceneObject* node = &object; node; node = node->Parent())
        if (auto* canvas = node->GetComponent<Canvas>())
            root = canvas;
    // With a scale factor of 2, a move of (10, -5) becomes (20, -10). Outside a canvas the move is
    // passed on unscaled.
    float factor = root ? root->ScaleFactor() : 1.0f;
    return designDelta * factor;
}

} // namespace engine
