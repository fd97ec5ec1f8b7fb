#pragma once
// A visible UI element: a colour, whether it catches pointer hits, and how it
// fills a draw list. Image, RawImage and Text derive from it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace engine {

class DrawList;
class Texture;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // A backdrop of a canvas column narrower than the screen also fills the
    // side areas: its picture widened to cover the screen, darkened.
    bool ExtendsToSides() const { return extendsToSides_; }
    void SetExtendsToSides(bool on) { extendsToSides_ = on; }

    // True when the canvas-space point lies on this element.
    virtual bool HitTest(Vector2 screenPoint) const;
    // Appends this element's quads, already placed in canvas screen space.
    virtual void Draw(DrawList& list) const = 0;

protected:
    // The side areas left and right of this element's rectangle, when it
    // spans the screen's height but not its width; `pictureSize` in pixels of
    // the part of `texture` between the uv corners (no texture: plain colour).
    void DrawSideAreas(DrawList& list, const std::shared_ptr<Texture>& texture, Vector2 uvTopLeft,
                       Vector2 uvBottomRight, Vector2 pictureSize) const;

private:
    Color color_{};
    bool raycastTarget_ = true;
    bool extendsToSides_ = false;
};

} // namespace engine
