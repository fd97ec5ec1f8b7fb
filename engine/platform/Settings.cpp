#include "engine/platform/Settings.h"

#include "engine/core/StateResets.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/TomlNesting.h"

#include <toml++/toml.h>

#include <filesystem>
#include <sstream>

namespace engine {
namespace {

// A settings file is a few kilobytes; anything near this is no settings file.
constexpr std::size_t MostSettingsBytes = 1 << 20;

std::string TooDeep(const std::string& sourceName)
{
    return sourceName + ": a key has more than " + std::to_string(TomlNesting::MostKeyParts) + " dotted parts";
}

toml::table& Table()
{
    static toml::table table;
    static KeptReset reset;
    reset.Keep([] { Settings::Clear(); });
    return table;
}

toml::node_view<toml::node> At(const std::string& dottedKey)
{
    // A path that leads nowhere gives an empty view, not an error, which is how the getters come
    // to answer nullopt.
    return Table().at_path(dottedKey);
}

std::string ParseMessage(const toml::parse_error& failure, const std::string& sourceName)
{
    std::ostringstream message;
    const auto& where = failure.source().begin;
    message << sourceName << ":" << where.line << ":" << where.column << ": " << failure.description();
    return message.str();
}

bool Parse(const std::string& text, const std::string& sourceName, std::string& error)
{
    if (!TomlNesting::Within(text)) {
        error = TooDeep(sourceName);
        return false;
    }
    try {
        Table() = toml::parse(text, sourceName);
        return true;
    } catch (const toml::parse_error& failure) {
        error = ParseMessage(failure, sourceName);
        return false;
    }
}

std::string Trim(std::string_view text)
{
    size_t first = text.find_first_not_of(" \t\r");
    size_t last = text.find_last_not_of(" \t\r");
    // Blank text has no first character to keep, so it must be caught before the subtraction. For
    // " a " both positions are 1 and the length is 1.
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
}

// The dotted key a line of a TOML text sets: the last [table] above it and the
// name before its "=". Good enough to point a person at a line that does not parse.
std::string KeyOnLine(const std::string& text, size_t line)
{
    // Text that failed to parse has no nodes to ask, so the lines are scanned by hand from the
    // top.
    std::istringstream lines(text);
    std::string current, table, key;
    for (size_t number = 1; number <= line && std::getline(lines, current); ++number) {
        std::string trimmed = Trim(current);
        if (trimmed.starts_with("[")) {
            size_t close = trimmed.find(']');
            // For "[[a]]" the cut at the first ']' leaves "[[a", and dropping two characters
            // leaves "a". Without a ']' the rest of the line is taken.
            table = Trim(std::string_view(trimmed).substr(0, close).substr(trimmed.starts_with("[[") ? 2 : 1));
            // A key from the table above must not be joined to this one.
            key.clear();
        } else if (size_t equals = trimmed.find('='); equals != std::string::npos) {
            key = Trim(std::string_view(trimmed).substr(0, equals));
        } else {
            // A blank line or one inside a longer value names no key, so the answer falls back to
            // the table.
            key.clear();
        }
    }
    // "[store]" followed by "key = " gives "store.key"; before any table header the key stands
    // alone.
    return table.empty() ? key : key.empty() ? table : table + "." + key;
}

std::string Problem(const std::string& sourceName, const toml::node& node, const std::string& key, const std::string& what)
{
    return sourceName + ":" + std::to_string(node.source().begin.line) + ": key \"" + key + "\": " + what;
}

// A kind of value as a user would say it.
std::string KindName(toml::node_type type)
{
    switch (type) {
    case toml::node_type::string: return "a string";
    case toml::node_type::integer: return "a whole number";
    case toml::node_type::floating_point: return "a decimal number";
    case toml::node_type::boolean: return "true or false";
    case toml::node_type::table: return "a table";
    case toml::node_type::array: return "a list";
    case toml::node_type::date: return "a date";
    case toml::node_type::time: return "a time";
    case toml::node_type::date_time: return "a date and time";
    case toml::node_type::none: break;
    }
    return "nothing";
}

// Copies every key of `over` into `into`, where each must already be, with a
// value of the same kind (an integer may stand for a floating-point number).
void Merge(toml::table& into, const toml::table& over, const std::string& prefix, const std::string& sourceName,
           std::vector<std::string>& problems)
{
    // Goes on after a problem so that one run reports them all. By then `into` may be partly
    // changed, so the caller passes a copy it can throw away.
    for (const auto& [name, node] : over) {
        std::string key = prefix.empty() ? std::string(name.str()) : prefix + "." + std::string(name.str());
        toml::node* present = into.get(name.str());
        if (!present) {
            problems.push_back(Problem(sourceName, node, key, "no such setting"));
            continue;
        }
        if (present->is_table() && node.is_table()) {
            // Works on the nested table in place, so keys that `over` leaves out keep their
            // values.
            Merge(*present->as_table(), *node.as_table(), key, sourceName, problems);
            continue;
        }
        // The allowance goes one way: 2 may replace 1.5, but 1.5 may not replace 2. Lists are
        // compared only as lists, not by their elements.
        bool sameKind = present->type() == node.type() || (present->is_floating_point() && node.is_integer());
        if (!sameKind) {
            problems.push_back(Problem(sourceName, node, key,
                                       "needs " + KindName(present->type()) + ", not " + KindName(node.type())));
            continue;
        }
        // Stored as a double so that the setting keeps its kind; otherwise KindOf would change and
        // a later merge would refuse a decimal number here.
        if (present->is_floating_point() && node.is_integer())
            into.insert_or_assign(name.str(), double(node.as_integer()->get()));
        else
            into.insert_or_assign(name.str(), node);
    }
}

} // namespace

bool Settings::Load(const std::string& path, std::string& error)
{
    const std::optional<std::string> text = RegularFile::Read(path, MostSettingsBytes, error);
    return text && Parse(*text, path, error);
}

bool Settings::LoadText(const std::string& text, std::string& error) { return Parse(text, "settings", error); }

bool Settings::LoadOver(const std::string& path, std::vector<std::string>& problems)
{
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored))
        return true;
    std::string error;
    const std::optional<std::string> text = RegularFile::Read(path, MostSettingsBytes, error);
    if (!text) {
        problems.push_back(error);
        return false;
    }
    return LoadTextOver(*text, path, problems);
}

bool Settings::LoadTextOver(const std::string& text, const std::string& sourceName, std::vector<std::string>& problems)
{
    if (!TomlNesting::Within(text)) {
        problems.push_back(TooDeep(sourceName));
        return false;
    }
    toml::table over;
    try {
        over = toml::parse(text, sourceName);
    } catch (const toml::parse_error& failure) {
        size_t line = failure.source().begin.line;
        problems.push_back(sourceName + ":" + std::to_string(line) + ": key \"" + KeyOnLine(text, line) +
                           "\": " + std::string(failure.description()));
        return false;
    }
    toml::table merged = Table();
    size_t before = problems.size();
    Merge(merged, over, "", sourceName, problems);
    if (problems.size() != before)
        return false;
    Table() = std::move(merged);
    return true;
}

void Settings::Clear() { Table() = toml::table{}; }

std::optional<std::string> Settings::GetString(const std::string& dottedKey) { return At(dottedKey).value<std::string>(); }
std::optional<long long> Settings::GetInt(const std::string& dottedKey) { return At(dottedKey).value<long long>(); }
// value() converts where nothing is lost, so a setting written as 3 reads as 3.0 here. KindOf
// tells what was really stored.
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
