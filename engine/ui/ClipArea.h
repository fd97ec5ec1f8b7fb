#pragma once
// Clips its object and everything below it to the object's rectangle: what
// lies outside is neither drawn nor hit. Clip areas inside clip areas
// intersect. A turned rectangle clips to the upright box around it.
#include "engine/core/Component.h"

namespace engine {

class ClipArea : public Component {};

} // namespace engine
