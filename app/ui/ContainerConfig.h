#pragma once
// One named child of a panel template: the name a view asks for and the very
// object it gets back (a component such as a Text or a UIRect, or a scene
// object). Held weakly, since the child may be destroyed before the view.
#include "engine/core/Handle.h"

#include <string>

struct ContainerConfig {
    std::string itemName;                    // the lookup name
    engine::Handle<engine::Tracked> itemObj; // the component or scene object Get answers
};
