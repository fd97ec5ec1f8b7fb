#include "engine/platform/Settings.h"

#include <toml++/toml.h>

#include <sstream>

namespace engine {
namespace {

toml::table& Table()
{
    static toml::table table;
    return table;
}

toml::node_view<toml::node> At(const std::string& dottedKey)
{
    return Table().at_path(dottedKey);
}

bool Parse(const std::string& text, const std::string& sourceName, std::string& error)
{
    try {
        Table() = toml::parse(text, sourceName);
        return true;
    } catch (const toml::parse_error& failure) {
        std::ostringstream message;
        const auto& where = failure.source().begin;
        message << sourceName << ":" << where.line << ":" << where.column << ": " << failure.description();
        error = message.str();
        return false;
    }
}

} // namespace

bool Settings::Load(const std::string& path, std::string& error)
{
    try {
        Table() = toml::parse_file(path);
        return true;
    } catch (const toml::parse_error& failure) {
        std::ostringstream message;
        const auto& where = failure.source().begin;
        message << path << ":" << where.line << ":" << where.column << ": " << failure.description();
        error = message.str();
        return false;
    }
}

bool Settings::LoadText(const std::string& text, std::string& error) { return Parse(text, "settings", error); }

void Settings::Clear() { Table() = toml::table{}; }

std::optional<std::string> Settings::GetString(const std::string& dottedKey) { return At(dottedKey).value<std::string>(); }
std::optional<long long> Settings::GetInt(const std::string& dottedKey) { return At(dottedKey).value<long long>(); }
std::optional<double> Settings::GetFloat(const std::string& dottedKey) { return At(dottedKey).value<double>(); }
std::optional<bool> Settings::GetBool(const std::string& dottedKey) { return At(dottedKey).value<bool>(); }

Settings::Kind Settings::KindOf(const std::string& dottedKey)
{
    const toml::node* node = At(dottedKey).node();
    if (!node)
        return Kind::Missing;
    switch (node->type()) {
    case toml::node_type::string: return Kind::Text;
    case toml::node_type::integer: return Kind::Integer;
    case toml::node_type::floating_point: return Kind::Number;
    case toml::node_type::boolean: return Kind::Boolean;
    default: return Kind::Other;
    }
}

} // namespace engine
