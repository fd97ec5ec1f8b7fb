#pragma once
// Clips its object and everything below it to the object's rectangle: what
// lies outside is neither drawn nor hit. Clip areas inside clip areas
// intersect. A turned rectangle clips to the upright box around it.
//
// While active and enabled it is known to its object's rectangle, so the
// canvas walk finds it without searching every object's components.
#include "engine/core/Component.h"

namespace engine {

class ClipArea : public Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
