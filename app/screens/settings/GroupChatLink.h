#pragma once
// The group-chat invitation link of the settings screen, read from the
// settings ("group_chat.invite_url"). Only a secure web address goes to the
// URL opener: "https://" in any case, then a host of letters, digits, dots and
// hyphens or a bracketed IPv6 literal, an optional port, no user part, and
// printable ASCII throughout (no spaces, backslashes or control bytes). An empty
// link (what ships) means no group chat is set up; anything else is refused,
// so a changed settings file cannot make the button open a local file or run
// a script.
#include <string>

enum class LinkVerdict { Open, NotSetUp, Refused };

class GroupChatLink {
public:
    static constexpr const char* SettingKey = "group_chat.invite_url";

    static std::string Configured();
    static LinkVerdict Judge(const std::string& link);
};
