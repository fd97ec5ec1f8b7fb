/*
 * Checks the settings against a table of rules, in the table's order, and stops at the first that
 * fails, so the message names a single setting. A rule gives the kind, whether the setting may be
 * absent and, for a text, a test of its shape or, for a number, a range. Once the whole table has
 * passed, the store's key and vector are tried on the cipher itself, which can still refuse a key
 * of the right shape.
 */
#include "app/startup/SettingsCheck.h"

#include "engine/crypto/DesCbc.h"
#include "engine/platform/Settings.h"
#include "engine/render/WindowDrawing.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string_view>

namespace {

using engine::Settings;
using Kind = Settings::Kind;

enum class Need { Required, Optional };

// A Text rule must carry a good function, since Check calls it without a null test. Integer and
// Number rules pass nullptr there and give min and max; left at their defaults, these would let
// only 0 through. Boolean rules need neither.
struct Rule {
    const char* key;
    Kind kind;
    Need need;
    const char* shape;                          // how a good value looks, for the message
    bool (*good)(const std::string&) = nullptr; // Text: the value's shape
    double min = 0, max = 0;                    // Integer, Number: the range
};

bool AnyText(const std::string&) { return true; }
bool NotEmpty(const std::string& value) { return !value.empty(); }

// The length is counted in bytes, so a character that takes two bytes in UTF-8 counts twice. The
// cast to unsigned char is needed because isdigit and its kin are undefined for negative values,
// which bytes from 0x80 up become where char is signed.
template <class Test>
bool AllOf(const std::string& value, std::size_t length, Test test)
{
    return value.size() == length &&
           std::all_of(value.begin(), value.end(), [&](char c) { return test(static_cast<unsigned char>(c)); });
}

// Eight bytes is both the key size and the block size of DES. Spaces and control characters pass
// too, being below 0x80.
bool EightAscii(const std::string& value) { return AllOf(value, 8, [](unsigned char c) { return c < 0x80; }); }
bool SevenDigits(const std::string& value) { return AllOf(value, 7, ::isdigit); }
bool NineDigits(const std::string& value) { return AllOf(value, 9, ::isdigit); }
bool ClientId(const std::string& value) { return AllOf(value, 18, [](unsigned char c) { return std::islower(c) || std::isdigit(c); }); }
bool ClientToken(const std::string& value) { return AllOf(value, 40, ::isalnum); }
bool Policy(const std::string& value)
{
    return value == "adult" || value == "minor" || value == "unverified" || value == "offline";
}
// Asks the renderer's own lookup, so a name added there passes here at once; only the shape text
// in the table lists the names by hand.
bool DrawingName(const std::string& value) { return engine::WindowDrawingNamed(value).has_value(); }
// Recordings come over HTTPS or from a folder; plain HTTP, which anyone on the
// way could change, is refused here rather than at the first download.
bool ServerAddress(const std::string& value)
{
    for (std::string_view scheme : {"https://", "file://"})
        if (value.starts_with(scheme) && value.size() > scheme.size())
            return true;
    return false;
}
// An empty text passes, and so do empty items, as in "splash,,banner"; a single unknown kind fails
// the whole list.
bool AdKinds(const std::string& value)
{
    std::istringstream kinds(value);
    for (std::string kind; std::getline(kinds, kind, ',');) {
        // Trims both ends, so "splash, banner" gives "splash" and "banner". For an item of blanks
        // alone the first erase clears it; the second search then finds nothing, and npos + 1
        // wraps to 0, which is a valid start for erase on an empty string.
        kind.erase(0, kind.find_first_not_of(" \t"));
        kind.erase(kind.find_last_not_of(" \t") + 1);
        if (!kind.empty() && kind != "splash" && kind != "banner" && kind != "reward" && kind != "full_screen" && kind != "all")
            return false;
    }
    return true;
}

constexpr const char* Switch = "true or false";
constexpr const char* AdSeconds = "seconds from 0 to 600";

// The order of the rows decides which fault is reported when there are several. The rows for
// store.key and store.iv must stay required texts, because Run reads both without testing that
// they are there.
const Rule Rules[] = {
    {"app.debug_show", Kind::Boolean, Need::Optional, Switch},
    {"app.display_name", Kind::Text, Need::Optional, "a name", NotEmpty},
    {"app.font_file", Kind::Text, Need::Optional, "a font file's path, or empty", AnyText},
    {"window.renderer", Kind::Text, Need::Optional, "gpu, software or auto", DrawingName},
    {"store.key", Kind::Text, Need::Required, "8 ASCII characters", EightAscii},
    {"store.iv", Kind::Text, Need::Required, "8 ASCII characters", EightAscii},
    {"songs.server_base_url", Kind::Text, Need::Required, "an address such as https://host/ or file:///folder/ (not http://)", ServerAddress},
    {"songs.most_megabytes", Kind::Integer, Need::Optional, "a whole number of megabytes from 1 to 1024", nullptr, 1, 1024},
    {"account.client_id", Kind::Text, Need::Required, "18 lower-case letters and digits", ClientId},
    {"account.client_token", Kind::Text, Need::Required, "40 letters and digits", ClientToken},
    {"account.compliance_policy", Kind::Text, Need::Optional, "adult, minor, unverified or offline", Policy},
    {"account.compliance_code", Kind::Integer, Need::Optional, "a whole number from 0 to 99999", nullptr, 0, 99999},
    {"account.response_seconds", Kind::Number, Need::Optional, "seconds from 0 to 60", nullptr, 0, 60},
    {"account.query_fails", Kind::Boolean, Need::Optional, Switch},
    {"ads.app_id", Kind::Text, Need::Required, "7 digits", SevenDigits},
    {"ads.splash_id", Kind::Text, Need::Required, "9 digits", NineDigits},
    {"ads.banner_id", Kind::Text, Need::Required, "9 digits", NineDigits},
    {"ads.video_id", Kind::Text, Need::Required, "9 digits", NineDigits},
    {"ads.interstitial_id", Kind::Text, Need::Required, "9 digits", NineDigits},
    {"ads.display_name", Kind::Text, Need::Optional, "a name", NotEmpty},
    {"ads.mediation_config", Kind::Text, Need::Optional, "the mediation layer's configuration", AnyText},
    {"ads.is_debug", Kind::Boolean, Need::Optional, Switch},
    {"ads.load_seconds", Kind::Number, Need::Optional, AdSeconds, nullptr, 0, 600},
    {"ads.splash_seconds", Kind::Number, Need::Optional, AdSeconds, nullptr, 0, 600},
    {"ads.reward_seconds", Kind::Number, Need::Optional, AdSeconds, nullptr, 0, 600},
    {"ads.full_screen_seconds", Kind::Number, Need::Optional, AdSeconds, nullptr, 0, 600},
    {"ads.fail_loads", Kind::Text, Need::Optional, "ad kinds separated by commas (splash, banner, reward, full_screen, all)", AdKinds},
};

// Names the kind that was found, for the message. Check deals with Missing before it calls this,
// so the last line speaks for Other.
const char* KindName(Kind kind)
{
    switch (kind) {
    case Kind::Text: return "a text";
    case Kind::Integer: return "a whole number";
    case Kind::Number: return "a number";
    case Kind::Boolean: return "true or false";
    case Kind::Missing:
    case Kind::Other: break;
    }
    return "a table or a list";
}

// Values are never repeated in messages: some settings are secrets.
bool Check(const Rule& rule, std::string& error)
{
    const Kind found = Settings::KindOf(rule.key);
    const std::string name = std::string("the setting ") + rule.key;
    if (found == Kind::Missing) {
        if (rule.need == Need::Optional)
            return true;
        error = name + " is missing; it must be " + rule.shape;
        return false;
    }
    // A whole number will do where a Number is wanted, so ads.load_seconds = 5 passes; the
    // reverse, 1.5 for account.compliance_code, is refused.
    const bool kindFits = found == rule.kind || (rule.kind == Kind::Number && found == Kind::Integer);
    if (!kindFits) {
        error = name + " must be " + rule.shape + ", not " + KindName(found);
        return false;
    }
    bool good = true;
    // The kind has been matched by now, which is what lets the values below be dereferenced. A
    // Boolean has nothing more to check and keeps good at true.
    if (rule.kind == Kind::Text) {
        good = rule.good(*Settings::GetString(rule.key));
    } else if (rule.kind == Kind::Integer || rule.kind == Kind::Number) {
        const double value = *Settings::GetFloat(rule.key);
        // Both ends belong to the range: 60 passes for account.response_seconds, 60.5 does not.
        good = value >= rule.min && value <= rule.max; // false for NaN too
    }
    if (!good)
        error = name + " must be " + rule.shape;
    return good;
}

} // namespace

bool SettingsCheck::Run(std::string& error)
{
    for (const Rule& rule : Rules)
        if (!Check(rule, error))
            return false;
    std::string reason;
    // Must come after the loop, which has shown both texts to be present and eight bytes long. The
    // cipher made here is dropped at once, as only its success counts, and the message carries the
    // reason but not the key.
    if (!engine::DesCbc::Create(*Settings::GetString("store.key"), *Settings::GetString("store.iv"), reason)) {
        error = "the setting store.key cannot be used as a cipher key (" + reason + ")";
        return false;
    }
    return true;
}
