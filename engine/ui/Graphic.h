#pragma once
// A visible UI element: a colour, whether it catches pointer hits, and how it
// fills a draw list. Image, RawImage and Text derive from it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawList;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // True when the canvas-space point lies on this element.
    virtual bool HitTest(Vector2 screenPoint) const;
    // Appends this element's quads, already placed in canvas screen space.
    virtual void Draw(DrawList& list) const = 0;

private:
    Color color_{};
    bool raycastTarget_ = true;
};

} // namespace engine
