/*
 * Typed readers for single JSON fields, all with the same contract. An absent key gives nullopt
 * silently, so the caller can keep its default. A value of the wrong shape also gives nullopt but
 * records an error in the build context, which makes the build fail later. An explicit null counts
 * as present and is therefore an error.
 */
#include "engine/resources/TemplateFields.h"

#include <cstdlib>

namespace engine::TemplateFields {
namespace {

// "/children/0" and "position" give "/children/0/position".
std::string Key(const std::string& pointer, const char* key) { return pointer + "/" + key; }

// "#ff8000" gives about (1, 0.502, 0) with alpha 1; a fourth pair sets the alpha.
std::optional<Color> ParseHex(const std::string& text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    // Checked before the conversion, because strtol stops quietly at a bad digit and accepts signs
    // and spaces.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
    auto channel = [&](size_t at) { return float(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
    return Color{channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

} // namespace

std::optional<float> Number(const Json& data, const char* key, const std::string& pointer, BuildContext& context)
{
    auto it = data.find(key);
    if (it == data.end())
        return std::nullopt;
    // Whole numbers are accepted too and converted to float.
    if (!it->is_number()) {
        context.Fail(Key(pointer, key), "a number was expected");
        return std::nullopt;
    }
    return it->get<float>();
}

std::optional<bool> Boolean(const Json& data, const char* key, const std::string& pointer, BuildContext& context)
{
    auto it = data.find(key);
    if (it == data.end())
        return std::nullopt;
    // Strict: 0, 1 and "true" are refused.
    if (!it->is_boolean()) {
        context.Fail(Key(pointer, key), "true or false was expected");
        return std::nullopt;
    }
    return it->get<bool>();
}

std::optional<std::string> String(const Json& data, const char* key, const std::string& pointer, BuildContext& context)
{
    auto it = data.find(key);
    if (it == data.end())
        return std::nullopt;
    if (!it->is_string()) {
        context.Fail(Key(pointer, key), "a string was expected");
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<Vector2> Vec2(const Json& data, const char* key, const std::string& pointer, BuildContext& context)
{
    auto it = data.find(key);
    if (it == data.end())
        return std::nullopt;
    // The size is tested before the elements are indexed, so the order of these checks matters.
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        context.Fail(Key(pointer, key), "[x, y] was expected");
        return std::nullopt;
    }
    return Vector2{(*it)[0].get<float>(), (*it)[1].get<float>()};
}

std::optional<Vector3> Vec3(const Json& data, const char* key, const std::string& pointer, BuildContext& context)
{
    auto it = data.find(key);
    if (it == data.end())
        return std::nullopt;
    // Two numbers are enough, and z is then 0: [10, 20] reads as (10, 20, 0).
    bool ok = it->is_array() && (it->size() == 2 || it->size() == 3);
    // ok guards the loop, so a value that is not a list is never indexed.
    for (size_t i = 0; ok && i < it->size(); ++i)
        ok = (*it)[i].is_number();
    if (!ok) {
        context.Fail(Key(pointer, key), "[x, y, z] was expected");
        return std::nullopt;
    }
    return Vector3{(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() == 3 ? (*it)[2].get<float>() : 0.0f};
}

std::optional<Color> ColorValue(const Json& data, const char* key, const std::string& pointer, BuildContext& context)
{
    auto it = data.find(key);
    if (it == data.end())
        return std::nullopt;
    // A malformed string does not return here but falls through to the shared error at the end.
    if (it->is_string()) {
        if (auto color = ParseHex(it->get<std::string>()))
            return color;
    } else if (it->is_array() && (it->size() == 3 || it->size() == 4)) {
        bool ok = true;
        for (auto& channel : *it)
            ok = ok && channel.is_number();
        // List channels are taken as they stand, neither divided by 255 nor clamped. Three of them
        // get alpha 1.
        if (ok)
            return Color{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                         it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
    }
    context.Fail(Key(pointer, key), "a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a] was expected");
    return std::nullopt;
}

// The answer is a position in names: "b" in {"a", "b"} gives 1. Reordering the list therefore
// changes the result. The comparison is case-sensitive.
std::optional<int> Choice(const Json& data, const char* key, const std::vector<std::string>& names,
                          const std::string& pointer, BuildContext& context)
{
    // String has already reported a value of the wrong type, so nothing is added here.
    auto value = String(data, key, pointer, context);
    if (!value)
        return std::nullopt;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == *value)
            return static_cast<int>(i);
    // Lists the accepted names in the message, such as "a, b".
    std::string known;
    for (auto& name : names)
        known += (known.empty() ? "" : ", ") + name;
    context.Fail(Key(pointer, key), "\"" + *value + "\" is not one of " + known);
    return std::nullopt;
}

} // namespace engine::TemplateFields
