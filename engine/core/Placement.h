#pragma once
// A component that places its object itself: a UI rectangle places it by its
// anchors. The object's local position is read and written through it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Placement : public Component {
public:
    virtual Vector2 PlacedPosition() const = 0;
    virtual void SetPlacedPosition(Vector2 position) = 0;
};

} // namespace engine
