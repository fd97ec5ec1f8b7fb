/*
 * Registers a maker for each of the app's component types under the name a template entry uses. A
 * maker adds its component to the object, copies in the entry's optional fields and answers
 * whether the entry could be built. Fields the entry leaves out keep the component's own defaults,
 * except where a maker names a value itself. The makers share no state with each other.
 */
#include "app/startup/AppComponents.h"

#include "app/ads/ADManager.h"
#include "app/core/DisplayNameText.h"
#include "app/diagnostics/DiagnosticsKey.h"
#include "app/diagnostics/FPS.h"
#include "app/ui/UICircleImage.h"
#include "app/core/Game.h"
#include "app/ui/PanelContainer.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Settings.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateFields.h"

namespace {

using Json = nlohmann::ordered_json;
using engine::BuildContext;
using engine::SceneObject;

bool MakeGame(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    auto* game = object.AddComponent<Game>();
    // Three sources in rising order: the component's default, the template's debugShow, the
    // app.debug_show setting. Each is the fallback of the next, so a template's false with a
    // setting of true ends as true.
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

// The overlay starts switched off unless the entry says "enabled": true.
bool MakeFPS(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    auto* overlay = object.AddComponent<FPS>();
    overlay->SetEnabled(engine::TemplateFields::Boolean(data, "enabled", pointer, context).value_or(false));
    return true;
}

bool MakeDiagnosticsKey(SceneObject& object, const Json&, const std::string&, BuildContext&)
{
    object.AddComponent<DiagnosticsKey>();
    return true;
}

// Only the shared image fields can fail the entry. The ring's own four fields are optional, and
// one that yields no value leaves the default. On failure the component has already been added to
// the object.
bool MakeUICircleImage(SceneObject& object, const Json& data, const std::string& pointer, BuildContext& context)
{
    auto* ring = object.AddComponent<UICircleImage>();
    if (!engine::ReadImageFields(*ring, data, pointer, context))
        return false;
    using engine::TemplateFields::Boolean;
    using engine::TemplateFields::Number;
    if (auto fill = Number(data, "fillPercent", pointer, context))
        ring->FillPercent = *fill;
    if (auto disc = Boolean(data, "fill", pointer, context))
        ring->Fill = *disc;
    if (auto thickness = Number(data, "thickness", pointer, context))
        ring->Thickness = *thickness;
    // The number is cut to a whole count: 60.7 becomes 60.
    if (auto segments = Number(data, "segments", pointer, context))
        ring->Segements = int(*segments);
    return true;
}

} // namespace

void RegisterAppComponents()
{
    engine::ComponentRegistry::Register("Game", MakeGame);
    engine::ComponentRegistry::Register("ADManager", MakeADManager);
    engine::ComponentRegistry::Register("DisplayNameText", MakeDisplayNameText);
    // PanelContainer brings its own maker, so its template fields are read in that class and not
    // here.
    engine::ComponentRegistry::Register("PanelContainer", PanelContainer::MakeFromTemplate);
    engine::ComponentRegistry::Register("FPS", MakeFPS);
    engine::ComponentRegistry::Register("DiagnosticsKey", MakeDiagnosticsKey);
    engine::ComponentRegistry::Register("UICircleImage", MakeUICircleImage);
}
