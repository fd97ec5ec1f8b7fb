#pragma once
// Shows the product's display name (the setting app.display_name) in the Text
// of its object.
#include "engine/core/Component.h"

#include <cstddef>

class DisplayNameText : public engine::Component {
public:
    // A longer name is cut with an ellipsis: it is a setting, not ours.
    static constexpr std::size_t MostCharacters = 24;

    void Awake() override;
};
