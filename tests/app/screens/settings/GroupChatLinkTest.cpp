// The group chat button: only a parsed https address with a usable host reaches
// the address opener; an empty link or a refused one says so in a tip.
#include "app/screens/settings/SettingScreenFixture.h"

#include "support/CaseNames.h"

#include "engine/platform/Platform.h"

#include <algorithm>
#include <string>

namespace {

// The three outcomes exclude each other: the address is opened without a tip, or one of two
// different tips shows and nothing is opened.
enum class LinkOutcome { Opens, TipsNoGroupChat, Refused };

// A link is refused with its own tip; only a parsed https address with a usable host opens.

struct LinkCase {
    const char* name;
    const char* link;
    LinkOutcome outcome;
    friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

const LinkCase linkCases[] = {
    {"HttpsOpens", "https://qm.qq.com/cgi-bin/qm/qr?k=abc123&jump_from=webapi", LinkOutcome::Opens},
    {"EmptyShowsTheTip", "", LinkOutcome::TipsNoGroupChat},
    {"HttpIsRefused", "http://qm.qq.com/cgi-bin/qm/qr?k=abc123", LinkOutcome::Refused},
    {"FileIsRefused", "file:///etc/passwd", LinkOutcome::Refused},
    {"JavascriptIsRefused", "javascript:alert(1)", LinkOutcome::Refused},
    {"HttpsWithoutAHostIsRefused", "https:///etc/passwd", LinkOutcome::Refused},
    {"HttpsWithASpaceIsRefused", "https://qm.qq.com/a b", LinkOutcome::Refused},
    {"CapitalSchemeOpens", "HTTPS://qm.qq.com/q/abc", LinkOutcome::Opens},
    {"PortAndQueryOpen", "https://qm.qq.com:8443?k=1#top", LinkOutcome::Opens},
    {"Ipv4LiteralOpens", "https://192.0.2.7/join", LinkOutcome::Opens},
    {"Ipv6LiteralOpens", "https://[2001:db8::1]:443/join", LinkOutcome::Opens},
    {"APortWithoutAHostIsRefused", "https://:443/", LinkOutcome::Refused},
    {"ANonBreakingSpaceInTheHostIsRefused", "https://qm\u00a0qq.com/", LinkOutcome::Refused},
    {"DotsWithoutLabelsAreRefused", "https://.../", LinkOutcome::Refused},
    {"ABackslashedUserPartIsRefused", "https://a\\@b/", LinkOutcome::Refused},
    {"AUserPartIsRefused", "https://someone@qm.qq.com/", LinkOutcome::Refused},
    {"TheSchemeAloneIsRefused", "https://", LinkOutcome::Refused},
    {"ABadPortIsRefused", "https://qm.qq.com:65536/", LinkOutcome::Refused},
    {"AnUnclosedIpv6LiteralIsRefused", "https://[2001:db8::1/", LinkOutcome::Refused},
    {"AHyphenEndingALabelIsRefused", "https://qm-.qq.com/", LinkOutcome::Refused},
};

class GroupChatLinkTest : public SettingScreenFixture, public ::testing::WithParamInterface<LinkCase> {
protected:
    void ChangeSettings(std::string& settings) override
    {
        // The quotes are part of the stored value, so the empty case writes '' and not a missing
        // value.
        AppSettings::Set(settings, "invite_url", "'" + std::string(GetParam().link) + "'");
    }
};

} // namespace

TEST_P(GroupChatLinkTest, OnlyASecureLinkReachesTheUrlOpener)
{
    const LinkCase& c = GetParam();
    // A known address to compare with: if the tap opens nothing, LastOpenedURL still returns this
    // one. The .invalid domain is reserved and never resolves.
    const std::string before = "https://before.invalid/";
    engine::Platform::OpenURL(before);   // headless: only remembered
    OpenSettings();
    // Taken after the screen is open, so that errors logged earlier do not count as a refusal.
    size_t errorsBefore = log.Errors().size();
    Tap("Sheet/QQBtn");
    auto errors = log.Errors();
    // Searches only the entries added by the tap, which relies on the log growing at its end.
    bool refusalLogged = std::any_of(errors.begin() + long(errorsBefore), errors.end(), [](const std::string& e) {
        return e.find("the group chat link is not a https address, refused->") != std::string::npos;
    });
    switch (c.outcome) {
    case LinkOutcome::Opens:
        // The address must arrive exactly as configured; the capital HTTPS of CapitalSchemeOpens
        // is not rewritten.
        EXPECT_EQ(engine::Platform::LastOpenedURL(), c.link);
        EXPECT_EQ(TipShown(), "");
        EXPECT_FALSE(refusalLogged);
        break;
    case LinkOutcome::TipsNoGroupChat:
        EXPECT_EQ(engine::Platform::LastOpenedURL(), before);
        EXPECT_EQ(TipShown(), SettingPanel::NoGroupChatTip);
        // An empty link is a normal state, so it gets a tip but no error in the log.
        EXPECT_FALSE(refusalLogged);
        break;
    case LinkOutcome::Refused:
        EXPECT_EQ(engine::Platform::LastOpenedURL(), before);
        EXPECT_EQ(TipShown(), SettingPanel::RefusedLinkTip);
        EXPECT_TRUE(refusalLogged);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Links, GroupChatLinkTest, ::testing::ValuesIn(linkCases), CaseName{});
