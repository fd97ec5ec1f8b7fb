#include "app/startup/AppComponents.h"

#include "app/ads/ADManager.h"
#include "app/core/DisplayNameText.h"
#include "app/core/Game.h"
#include "app/ui/PanelContainer.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Settings.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/TemplateFields.h"

namespace {

using Json = nlohmann::ordered_json;
using engine::BuildContext;
using engine::SceneObject;

bool MakeGame(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    auto* game = object.AddComponent<Game>();
    if (auto debugShow = engine::TemplateFields::Boolean(data, "debugShow", pointer, context))
        game->DebugShow = *debugShow;
    // The build settings may switch the log for a whole installation.
    game->DebugShow = engine::Settings::Bool("app.debug_show", game->DebugShow);
    return true;
}

bool MakeADManager(SceneObject& object, const Json&, const std::string&, BuildContext&)
{
    object.AddComponent<ADManager>();
    return true;
}

bool MakeDisplayNameText(SceneObject& object, const Json&, const std::string&, BuildContext&)
{
    object.AddComponent<DisplayNameText>();
    return true;
}

} // namespace

void RegisterAppComponents()
{
    engine::ComponentRegistry::Register("Game", MakeGame);
    engine::ComponentRegistry::Register("ADManager", MakeADManager);
    engine::ComponentRegistry::Register("DisplayNameText", MakeDisplayNameText);
    engine::ComponentRegistry::Register("PanelContainer", PanelContainer::MakeFromTemplate);
}
