#pragma once
// One layout pass over a tree of layout groups and content-size fitters:
// children are stretched across first, then each child's own layout and fit
// are done, then the object itself is fitted, then its children are placed.
namespace engine {

class SceneObject;

class LayoutPass {
public:
    static void Run(SceneObject& object);
    // True when no layout group above would lay this object out in its pass.
    static bool IsRoot(const SceneObject& object);
};

} // namespace engine
