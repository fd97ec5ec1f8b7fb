#include "app/data/RecordJournal.h"

#include "engine/crypto/Base64.h"
#include "engine/storage/FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

constexpr const char* NumberKey = "n";
constexpr const char* RecordKey = "record";
constexpr const char* MembersKey = "members";
constexpr const char* ChangeKey = "change";

std::string Hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::optional<std::uint64_t> FromHex(const std::string& text)
{
    if (text.size() != 16 || text.find_first_not_of("0123456789abcdef") != std::string::npos)
        return std::nullopt;
    return std::stoull(text, nullptr, 16);
}

// One line (its end removed) as an entry, or none when it does not read.
std::optional<RecordJournal::Entry> Parse(std::string_view line, const engine::DesCbc& cipher)
{
    const auto bytes = engine::Base64::Decode(line);
    if (!bytes)
        return std::nullopt;
    std::string error;
    const auto plain = cipher.Decrypt(*bytes, error);
    if (!plain)
        return std::nullopt;
    const auto json = engine::OrderedJson::parse(plain->begin(), plain->end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    const auto number = json.find(NumberKey);
    if (number == json.end() || !number->is_number_integer())
        return std::nullopt;
    RecordJournal::Entry entry{number->get<std::int64_t>(), std::nullopt, {}};
    if (const auto record = json.find(RecordKey); record != json.end()) {
        entry.record = record->is_string() ? FromHex(record->get<std::string>()) : std::nullopt;
        const auto change = json.find(ChangeKey);
        if (!entry.record || change == json.end() || !change->is_boolean())
            return std::nullopt;
        entry.change = change->get<bool>();
        return entry;
    }
    const auto members = json.find(MembersKey);
    if (members == json.end() || !members->is_object())
        return std::nullopt;
    entry.members = *members;
    return entry;
}

std::string Enciphered(const engine::DesCbc& cipher, const std::string& json)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(json.data());
    return engine::Base64::Encode(cipher.Encrypt({bytes, json.size()})) + "\n";
}

} // namespace

std::string RecordJournal::PathFor(const std::string& recordPath) { return recordPath + ".journal"; }

std::uint64_t RecordJournal::Digest(std::string_view recordText)
{
    // FNV-1a: it tells one stored text from another, nothing more is asked of it.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : recordText) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string RecordJournal::RecordLine(const engine::DesCbc& cipher, std::int64_t number, std::uint64_t digest,
                                      bool change)
{
    return Enciphered(cipher, "{\"" + std::string(NumberKey) + "\":" + std::to_string(number) + ",\"" + RecordKey +
                                  "\":\"" + Hex(digest) + "\",\"" + ChangeKey + "\":" + (change ? "true" : "false") + "}");
}

std::string RecordJournal::MemberLine(const engine::DesCbc& cipher, std::int64_t number, Members members)
{
    // Written by hand: a strike pays for these few bytes, not for a JSON tree.
    std::string json = "{\"" + std::string(NumberKey) + "\":" + std::to_string(number) + ",\"" + MembersKey + "\":{";
    const char* separator = "";
    for (const auto& [name, value] : members) {
        json += separator;
        json += '"';
        json += name;
        json += "\":";
        json += std::to_string(value);
        separator = ",";
    }
    return Enciphered(cipher, json + "}}");
}

RecordJournal::Reading RecordJournal::Read(const std::string& path, std::string_view recordText,
                                           const engine::DesCbc& cipher)
{
    Reading reading;
    std::string error;
    const std::optional<std::string> text = engine::FileSystem::ReadAll(path, error);
    if (!text)
        return reading;
    const std::uint64_t digest = Digest(recordText);
    std::vector<Entry> entries;
    std::string_view rest = *text;
    // A last line without its end was cut by a kill: it is not looked at.
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
        if (std::optional<Entry> entry = Parse(rest.substr(0, end), cipher))
            entries.push_back(std::move(*entry));
        else
            ++reading.unreadable;
    }
    std::optional<std::int64_t> known; // the newest record line of this record
    for (const Entry& entry : entries) {
        reading.lastNumber = std::max(reading.lastNumber, entry.number);
        if (entry.record == digest && (!known || entry.number > *known))
            known = entry.number;
    }
    if (!known)
        return reading;
    // The first change after it that the record lacks ends what may be laid over it.
    std::int64_t before = std::numeric_limits<std::int64_t>::max();
    for (const Entry& entry : entries)
        if (entry.record && entry.change && entry.number > *known)
            before = std::min(before, entry.number);
    const Entry* newest = nullptr;
    for (const Entry& entry : entries)
        if (!entry.record && entry.number > *known && entry.number < before && (!newest || entry.number > newest->number))
            newest = &entry;
    if (newest)
        reading.members = newest->members;
    return reading;
}

bool RecordJournal::AppendTo(const std::string& path, std::string_view line, std::string& error)
{
    return engine::FileSystem::Append(path, line, error);
}

bool RecordJournal::Append(std::string_view line, std::string& error)
{
    if (!AppendTo(path_, line, error))
        return false;
    size_ += line.size();
    return true;
}

bool RecordJournal::Restart(std::string_view line, std::string& error)
{
    if (!engine::FileSystem::ReplaceUnsynced(path_, line, error))
        return false;
    size_ = line.size();
    return true;
}
