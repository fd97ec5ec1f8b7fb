/*
 * Fills the owner's Text once on Awake, cutting the configured name to MostCharacters; without a
 * Text nothing happens.
 */
#include "app/core/DisplayNameText.h"

#include "engine/core/SceneObject.h"
#include "engine/core/ShortText.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"

void DisplayNameText::Awake()
{
    if (auto* text = Owner()->GetComponent<engine::Text>())
        text->SetText(engine::ShortText::Cut(engine::Settings::String("app.display_name", "木鱼"), MostCharacters));
}
