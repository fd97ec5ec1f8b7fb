/*
 * Reads the group chat link from the settings and judges a link by its text alone, as not set up,
 * refused or open.
 */
#include "app/screens/settings/GroupChatLink.h"

#include "engine/platform/Settings.h"

#include <algorithm>
#include <cctype>

std::string GroupChatLink::Configured() { return engine::Settings::String(SettingKey, ""); }

LinkVerdict GroupChatLink::Judge(const std::string& link)
{
    if (link.empty())
        return LinkVerdict::NotSetUp;
    static constexpr std::string_view scheme = "https://";
    // Demands at least one character after the scheme, which also keeps the comparison and the
    // hostStart read inside the string.
    if (link.size() <= scheme.size())
        return LinkVerdict::Refused;
    bool secure = std::equal(scheme.begin(), scheme.end(), link.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
    if (!secure)
        return LinkVerdict::Refused;
    char hostStart = link[scheme.size()];
    if (hostStart == '/' || hostStart == '?' || hostStart == '#' || hostStart == '@')
        return LinkVerdict::Refused;
    // Refuses spaces, control characters and DEL anywhere in the link.
    bool clean = std::none_of(link.begin(), link.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    return clean ? LinkVerdict::Open : LinkVerdict::Refused;
}
