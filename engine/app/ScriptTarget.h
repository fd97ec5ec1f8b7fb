#pragma once
// What a script's NAME means and where on the screen it is. NAME is an object
// name (the first active one, top-most canvas and its last children first) or
// a path with "/" (from a root, or below any object so named); "NAME#K" is the
// K-th active match in tree order (roots in order, parents before children),
// counting from 1.
#include "engine/core/Math.h"

#include <string>

namespace engine {

class SceneObject;

class ScriptTarget {
public:
    static SceneObject* Find(const std::string& name);
    // Splits "NAME#K"; false when there is no "#K" ending. K may be 0 or less
    // here: the caller says that is wrong.
    static bool SplitOrdinal(const std::string& name, std::string& base, int& ordinal);
    // The centre of the object's rectangle (else its position), in canvas screen space.
    static Vector2 CentreOf(const SceneObject& object);
    // A move of design units (the object's root canvas) in canvas screen pixels.
    static Vector2 DesignToScreen(const SceneObject& object, Vector2 designDelta);
};

} // namespace engine
