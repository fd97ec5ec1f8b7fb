#pragma once
// Readers for the values templates use (numbers, vectors, colours, enums), each
// reporting a wrong shape through the build context instead of throwing.
#include "engine/core/Math.h"
#include "engine/resources/ComponentRegistry.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine::TemplateFields {

using Json = nlohmann::ordered_json;

std::optional<float> Number(const Json& data, const char* key, const std::string& pointer, BuildContext& context);
std::optional<bool> Boolean(const Json& data, const char* key, const std::string& pointer, BuildContext& context);
std::optional<std::string> String(const Json& data, const char* key, const std::string& pointer, BuildContext& context);
std::optional<Vector2> Vec2(const Json& data, const char* key, const std::string& pointer, BuildContext& context);
std::optional<Vector3> Vec3(const Json& data, const char* key, const std::string& pointer, BuildContext& context);
// "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
std::optional<Color> ColorValue(const Json& data, const char* key, const std::string& pointer, BuildContext& context);
// One of `names`; answers its index.
std::optional<int> Choice(const Json& data, const char* key, const std::vector<std::string>& names,
                          const std::string& pointer, BuildContext& context);

} // namespace engine::TemplateFields
