/*
 * Reads the invitation link from the settings and decides whether it may be opened. Judge narrows
 * step by step: the whole string must be printable ASCII, it must begin with the https scheme, and
 * the part up to the first slash, question mark or hash must be a host with an optional port. What
 * follows that part gets the ASCII check alone.
 */
#include "app/screens/settings/GroupChatLink.h"

#include "engine/platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Passes an empty text, so callers have to rule that out themselves. The cast matters because the
// cctype functions are undefined for negative values.
bool Is(std::string_view text, int (*accept)(int))
{
    return std::all_of(text.begin(), text.end(), [accept](char c) { return accept(static_cast<unsigned char>(c)) != 0; });
}

int NameByte(int c) { return std::isalnum(c) || c == '-'; }
int Ipv6Byte(int c) { return std::isxdigit(c) || c == ':' || c == '.'; }

// Letters, digits and hyphens in dot-separated labels, none empty and none
// starting or ending with a hyphen. Dotted IPv4 numbers pass as names.
bool HostName(std::string_view host)
{
    if (host.empty())
        return false;
    for (size_t start = 0;;) {
        // A trailing dot leaves an empty last label, so "chat.example." is refused just like
        // "chat..example".
        const size_t dot = host.find('.', start);
        const std::string_view label = host.substr(start, dot == std::string_view::npos ? host.npos : dot - start);
        if (label.empty() || !Is(label, NameByte) || label.front() == '-' || label.back() == '-')
            return false;
        if (dot == std::string_view::npos)
            return true;
        start = dot + 1;
    }
}

bool Port(std::string_view digits)
{
    // Five digits at most keep std::stoi within range: the largest value it can meet is 99999.
    if (digits.empty() || digits.size() > 5 || !Is(digits, [](int c) { return std::isdigit(c); }))
        return false;
    const int port = std::stoi(std::string(digits));
    return port > 0 && port <= 65535;
}

// host[:port], the host a name or a bracketed IPv6 literal; no user part.
bool Authority(std::string_view authority)
{
    std::string_view host = authority, port;
    // Kept apart from `port` so that "host:" is refused for its empty port instead of passing as a
    // host without one.
    bool hasPort = false;
    // Tested first, since the colons inside an IPv6 literal would otherwise be taken for the start
    // of a port.
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return false;
        host = authority.substr(1, close - 1);
        if (host.find(':') == std::string_view::npos || !Is(host, Ipv6Byte))
            return false;
        // For "[::1]:8443" the host is "::1" and the rest ":8443"; anything but a colon after the
        // bracket is refused.
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(':'))
            return false;
        hasPort = !rest.empty();
        port = hasPort ? rest.substr(1) : rest;
    } else {
        const size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            // A user part fails here without a test of its own: "@" is no name byte, and in
            // "user:pw@host" the text after the colon is no port.
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            hasPort = true;
        }
        if (!HostName(host))
            return false;
    }
    return !hasPort || Port(port);
}

// Printable ASCII only: spaces, control bytes, backslashes and any byte of a
// non-ASCII character (a non-breaking space looks like nothing) are refused.
bool PlainText(std::string_view link)
{
    return std::all_of(link.begin(), link.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7f && byte != '\\';
    });
}

bool SecureScheme(std::string_view link)
{
    static constexpr std::string_view scheme = "https://";
    return link.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), link.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::string GroupChatLink::Configured() { return engine::Settings::String(SettingKey, ""); }

LinkVerdict GroupChatLink::Judge(const std::string& link)
{
    // Tested before the checks below, which would report an empty link as Refused.
    if (link.empty())
        return LinkVerdict::NotSetUp;
    if (!PlainText(link) || !SecureScheme(link))
        return LinkVerdict::Refused;
    const std::string_view rest = std::string_view(link).substr(std::string_view("https://").size());
    return Authority(rest.substr(0, rest.find_first_of("/?#"))) ? LinkVerdict::Open : LinkVerdict::Refused;
}
