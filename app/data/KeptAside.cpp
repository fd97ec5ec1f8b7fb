/*
 * Gives unreadable records a free name beside the original and finds them again later. MoveAside
 * and Keep both take their target from NewName, and List parses that same name format back through
 * Order, so the marker and the suffix format must change in both directions together. No index is
 * kept: the file names alone carry the order of keeping.
 */
#include "app/data/KeptAside.h"

#include "engine/storage/FileSystem.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <tuple>

namespace {

using engine::FileSystem;

constexpr std::string_view Marker = ".unreadable-";

// "<seconds>" or "<seconds>-<n>" read as (seconds, n), or none for other names.
std::optional<std::tuple<long long, long long>> Order(std::string_view suffix)
{
    // A name without "-<n>" counts as n = 1, so it sorts as older than the "-2" kept in the same
    // second.
    long long seconds = 0, n = 1;
    const char* end = suffix.data() + suffix.size();
    auto [rest, code] = std::from_chars(suffix.data(), end, seconds);
    if (code != std::errc() || rest == suffix.data())
        return std::nullopt;
    if (rest != end) {
        if (*rest != '-')
            return std::nullopt;
        const char* start = rest + 1;
        auto [last, nCode] = std::from_chars(start, end, n);
        // Both numbers must use up the whole suffix: "170-" has no digits after the dash and
        // "170-2x" leaves text over, so neither is listed.
        if (nCode != std::errc() || last != end || last == start)
            return std::nullopt;
    }
    return std::tuple{seconds, n};
}

} // namespace

std::string KeptAside::NewName(const std::string& fullPath)
{
    const std::string stem = fullPath + std::string(Marker) + std::to_string(engine::Clock::NowUnixSeconds());
    std::string name = stem;
    // Starts at 2 because the bare name stands for 1; a third copy within one second ends in "-3".
    for (int n = 2; FileSystem::Exists(name); ++n)
        name = stem + "-" + std::to_string(n);
    return name;
}

std::optional<std::string> KeptAside::MoveAside(const std::string& fullPath, std::string& error)
{
    const std::string aside = NewName(fullPath);
    if (!FileSystem::Rename(fullPath, aside, error))
        return std::nullopt;
    return aside;
}

std::optional<std::string> KeptAside::Keep(const std::string& fullPath, const std::string& text, std::string& error)
{
    const std::string aside = NewName(fullPath);
    if (!FileSystem::WriteAtomic(aside, text, error))
        return std::nullopt;
    return aside;
}

std::vector<std::string> KeptAside::List(const std::string& fullPath)
{
    const std::filesystem::path path(fullPath);
    const std::string prefix = path.filename().string() + std::string(Marker);
    std::vector<std::pair<std::tuple<long long, long long>, std::string>> found;
    for (const std::string& name : FileSystem::List(path.parent_path().string())) {
        if (!name.starts_with(prefix))
            continue;
        if (auto order = Order(std::string_view(name).substr(prefix.size())))
            found.emplace_back(*order, (path.parent_path() / name).string());
    }
    // Compares numbers, not text: as text "-10" would sort below "-9" and an older copy would come
    // first.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> paths;
    for (auto& [order, aside] : found)
        paths.push_back(std::move(aside));
    return paths;
}
