// The settings a start refuses, each named in the message, and those it takes.
#include "app/startup/SettingsCheck.h"

#include "engine/platform/Settings.h"
#include "support/SettingsText.h"

#include <functional>
#include <string>

namespace {

// Makes an edit that runs later, inside the test. The name and value are captured by copy because
// the arguments are gone by then. The value is written as TOML source, so a text carries its own
// quotes: "\"short\"" is a text, 12345678 without inner quotes is a number.
std::function<void(std::string&)> Set(const std::string& name, const std::string& value)
{
    return [=](std::string& text) { SetSettingLine(text, name, value); };
}
std::function<void(std::string&)> Remove(const std::string& name)
{
    return [=](std::string& text) { RemoveSettingLine(text, name); };
}
// Throws the shipped text away altogether, for cases where what is left out matters.
std::function<void(std::string&)> Replace(const std::string& whole)
{
    return [=](std::string& text) { text = whole; };
}

// A start must accept this text alone, so a setting that becomes required has to be added here. It
// stands above the table of cases because objects in one source file are initialised in order, and
// the table copies it.
const std::string OnlyTheRequired = "[store]\nkey = \"hX7#qLm2\"\niv = \"Wd9$eR4t\"\n"
                                    "[songs]\nserver_base_url = \"https://songs.example.org/\"\n"
                                    "[account]\nclient_id = \"j4qq7uqgfff7s7sz43\"\n"
                                    "client_token = \"ZGaCcg0LMHdAUhgiZv5Cn5MW1d9K65MeSomcAvpR\"\n"
                                    "[ads]\napp_id = \"5382941\"\nsplash_id = \"887654321\"\nbanner_id = \"948213576\"\n"
                                    "video_id = \"951736482\"\ninterstitial_id = \"953184726\"\n";

// One change to the shipped settings and the answer expected. The refusal is only searched for
// within the message, so it can stop before the list of allowed values.
struct SettingsCase {
    const char* name;
    std::function<void(std::string&)> edit; // of the shipped settings
    const char* refusal;                    // part of the message; empty: accepted
};

// GoogleTest finds this overload through the argument's type and prints the case's name instead of
// the struct's raw bytes.
void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

// The settings are shared by the whole process and each case replaces them, so the shipped ones
// are loaded again afterwards. Without that, a later test would run with the last broken set.
class SettingsCheckCases : public ::testing::TestWithParam<SettingsCase> {
protected:
    void TearDown() override
    {
        std::string error;
        engine::Settings::Load(WOODENFISH_ASSET_DIR "/settings.toml", error);
    }
};

// Many cases pass one check in order to reach the next. The weak key has the right length of 8, so
// only the cipher check can refuse it. The app id 53829a1 has 7 characters but one is a letter,
// and the cut token has 39 of its 40. "nan" and "inf" are valid TOML numbers, so the range check
// has to stop them. A bare 1 must be taken where seconds are asked, although it is a whole number.
const SettingsCase Cases[] = {
    {"ShippedSettings", [](std::string&) {}, ""},
    {"OnlyTheRequiredOnes", Replace(OnlyTheRequired), ""},
    {"WholeSecondsWhereSecondsAreAsked", Set("response_seconds", "1"), ""},
    {"EmptyFile", Replace(""), "the setting store.key is missing; it must be 8 ASCII characters"},
    {"KeyTooShort", Set("key", "\"short\""), "the setting store.key must be 8 ASCII characters"},
    {"KeyANumber", Set("key", "12345678"), "the setting store.key must be 8 ASCII characters, not a whole number"},
    {"KeyATable", Set("key", "{ a = 1 }"), "the setting store.key must be 8 ASCII characters, not a table or a list"},
    {"IvMissing", Remove("iv"), "the setting store.iv is missing; it must be 8 ASCII characters"},
    {"VideoIdMissing", Remove("video_id"), "the setting ads.video_id is missing; it must be 9 digits"},
    {"IvNotAscii", Set("iv", "\"木鱼木鱼\""), "the setting store.iv must be 8 ASCII characters"},
    {"WeakKey", Set("key", "\"\\u0001\\u0001\\u0001\\u0001\\u0001\\u0001\\u0001\\u0001\""),
     "the setting store.key cannot be used as a cipher key"},
    {"NoSongServer", Set("server_base_url", "\"\""), "the setting songs.server_base_url must be an address"},
    {"PlainHttpSongServer", Set("server_base_url", "\"http://songs.example.org/\""),
     "the setting songs.server_base_url must be an address such as https://host/ or file:///folder/ (not http://)"},
    {"SongServerWithOnlyAScheme", Set("server_base_url", "\"https://\""), "the setting songs.server_base_url must be an address"},
    {"FtpSongServer", Set("server_base_url", "\"ftp://songs.example.org/\""), "the setting songs.server_base_url must be an address"},
    {"ClientIdMissing", Replace("[store]\nkey = \"hX7#qLm2\"\niv = \"Wd9$eR4t\"\n[songs]\nserver_base_url = \"https://a/\"\n"),
     "the setting account.client_id is missing"},
    {"ClientTokenCut", Set("client_token", "\"ZGaCcg0LMHdAUhgiZv5Cn5MW1d9K65MeSomcAvp\""),
     "the setting account.client_token must be 40 letters and digits"},
    {"AppIdWithLetters", Set("app_id", "\"53829a1\""), "the setting ads.app_id must be 7 digits"},
    {"UnknownPolicy", Set("compliance_policy", "\"child\""), "the setting account.compliance_policy must be adult, minor"},
    {"ComplianceCodeWithAFraction", Set("compliance_code", "500.5"), "account.compliance_code must be a whole number from 0 to 99999, not a number"},
    {"ResponseSecondsNan", Set("response_seconds", "nan"), "the setting account.response_seconds must be seconds from 0 to 60"},
    {"ResponseSecondsInfinite", Set("response_seconds", "inf"), "the setting account.response_seconds must be seconds from 0 to 60"},
    {"ResponseSecondsAsText", Set("response_seconds", "\"fast\""), "account.response_seconds must be seconds from 0 to 60, not a text"},
    {"NegativeLoadSeconds", Set("load_seconds", "-1"), "the setting ads.load_seconds must be seconds from 0 to 600"},
    {"DebugSwitchAsText", Set("debug_show", "\"yes\""), "the setting app.debug_show must be true or false, not a text"},
    {"UnknownWayToDrawTheWindow", Set("renderer", "\"opengl\""), "the setting window.renderer must be gpu, software or auto"},
    {"UnknownFailingAdKind", Set("fail_loads", "\"banner, everything\""), "the setting ads.fail_loads must be ad kinds"},
};

} // namespace

TEST_P(SettingsCheckCases, RefuseWhatCannotWorkNamingTheSetting)
{
    std::string text = ShippedSettingsText();
    GetParam().edit(text);
    // An edit returns nothing, so a failure it records is noticed only here. Going on would judge
    // a text that was not changed as intended.
    ASSERT_FALSE(HasFailure());
    std::string error;
    // The edited text must still be readable TOML, so that a refusal comes from the check and not
    // from the parser.
    ASSERT_TRUE(engine::Settings::LoadText(text, error)) << error;

    const bool accepted = SettingsCheck::Run(error);
    const std::string refusal = GetParam().refusal;
    // Handled before the search below, since an empty text is found in every string and would
    // prove nothing.
    if (refusal.empty()) {
        EXPECT_TRUE(accepted) << error;
        return;
    }
    ASSERT_FALSE(accepted);
    EXPECT_NE(error.find(refusal), std::string::npos) << error;
    // These are the first 38 characters of the token, which the shipped-length token and the one
    // cut to 39 in ClientTokenCut have in common, so a message quoting either would be caught.
    EXPECT_EQ(error.find("ZGaCcg0LMHdAUhgiZv5Cn5MW1d9K65MeSomcAv"), std::string::npos) << "secrets are never shown";
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsCheckCases, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });
