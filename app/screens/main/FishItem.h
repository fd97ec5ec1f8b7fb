#pragma once
// One floating text of the main screen: the chosen text followed by "+1",
// tilted by a random angle, rising from its holder and fading out. The items
// are built once from the children of the screen's "ItemArr" and reused: an
// item is free while its object is inactive.
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

class FishItem {
public:
    static constexpr float Height = 500;        // how far the text rises, in anchored units
    static constexpr float RiseSeconds = 1.0f;
    static constexpr float FadeSeconds = 0.2f;
    static constexpr int MaxAngle = 30;         // tilt in whole degrees, either way

    // Takes the node's object and text, and deactivates the object at once.
    explicit FishItem(engine::UIRect* trans);

    // True when the item is free (its object is not active in the scene).
    bool ItemState() const;
    // Shows the text and sends it up; the item is free again once it has faded.
    void PlayTweener();

private:
    engine::Handle<engine::Text> itemText;
    engine::Handle<engine::SceneObject> itemObj;
    engine::Handle<engine::UIRect> itemTrans;
};
