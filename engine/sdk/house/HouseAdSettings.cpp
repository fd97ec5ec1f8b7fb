/*
 * Turns the ads settings into a HouseAdSettings value: ids are taken as they are, durations are
 * checked for sign, and the list of failing kinds is parsed word by word. Bad values are logged
 * and replaced or skipped, so Read always returns a usable result.
 */
#include "engine/sdk/house/HouseAdSettings.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

#include <sstream>

namespace engine {
namespace {

std::string Trim(const std::string& text)
{
    // Only spaces and tabs count as blank. For " banner " first is 1 and last is 6, giving 6
    // characters; an all-blank text has no first and gives an empty string.
    size_t first = text.find_first_not_of(" \t");
    size_t last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

float Seconds(const char* key, float fallback)
{
    double value = Settings::Float(key, fallback);
    // Zero is accepted and means no wait. A negative value falls back to the field's default, so
    // -1 for the reward count-down gives 15.
    if (value < 0) {
        Log::Warning(std::string("house ad network: ") + key + " is negative; using " + std::to_string(fallback));
        return fallback;
    }
    return float(value);
}

} // namespace

HouseAdSettings HouseAdSettings::Read()
{
    HouseAdSettings settings;
    settings.appId = Settings::String("ads.app_id", "");
    settings.splashId = Settings::String("ads.splash_id", "");
    settings.bannerId = Settings::String("ads.banner_id", "");
    settings.videoId = Settings::String("ads.video_id", "");
    settings.interstitialId = Settings::String("ads.interstitial_id", "");
    settings.loadSeconds = Seconds("ads.load_seconds", settings.loadSeconds);
    settings.splashSeconds = Seconds("ads.splash_seconds", settings.splashSeconds);
    settings.rewardSeconds = Seconds("ads.reward_seconds", settings.rewardSeconds);
    settings.fullScreenSeconds = Seconds("ads.full_screen_seconds", settings.fullScreenSeconds);
    std::istringstream kinds(Settings::String("ads.fail_loads", ""));
    std::string kind;
    // Words are matched exactly, in lower case. Blank entries, as in "splash, ,reward", are passed
    // over, repeats change nothing in the set, and an unknown word is logged without stopping the
    // rest.
    while (std::getline(kinds, kind, ',')) {
        kind = Trim(kind);
        if (kind.empty())
            continue;
        if (kind == "splash")
            settings.failingLoads.insert(AdKind::Splash);
        else if (kind == "banner")
            settings.failingLoads.insert(AdKind::Banner);
        else if (kind == "reward")
            settings.failingLoads.insert(AdKind::RewardVideo);
        else if (kind == "full_screen")
            settings.failingLoads.insert(AdKind::FullScreenVideo);
        else if (kind == "all")
            settings.failingLoads = {AdKind::Splash, AdKind::Banner, AdKind::RewardVideo, AdKind::FullScreenVideo};
        else
            Log::Warning("house ad network: ads.fail_loads names no ad kind " + kind);
    }
    return settings;
}

const std::string& HouseAdSettings::SlotId(AdKind kind) const
{
    switch (kind) {
    case AdKind::Splash: return splashId;
    case AdKind::Banner: return bannerId;
    case AdKind::RewardVideo: return videoId;
    case AdKind::FullScreenVideo: return interstitialId;
    }
    // Reached only by a value outside the enum. The reference returned points into this object and
    // lives no longer than it.
    return splashId;
}

} // namespace engine
