// A template on any text: parsed, then built into scene objects with the
// engine's components and taken down again. It may be refused, never misbehave,
// and a refused build leaves nothing in the scene.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/resources/TemplateBuilder.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetEnabled(false);
    engine::Paths::SetResourcesPath("/nonexistent-resources"); // any path a template names is missing
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto json = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (json.is_discarded())
        return 0;
    std::string error;
    engine::SceneObject* root = engine::TemplateBuilder::Build(json, "fuzz", nullptr, error);
    if (!root && !engine::Scene::Roots().empty())
        std::abort(); // a refused build leaves nothing behind
    if (!root && error.empty())
        std::abort(); // and says why
    engine::Scene::Clear();
    return 0;
}
