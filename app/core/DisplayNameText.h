#pragma once
// Shows the product's display name (the setting app.display_name) in the Text
// of its object.
#include "engine/core/Component.h"

class DisplayNameText : public engine::Component {
public:
    void Awake() override;
};
