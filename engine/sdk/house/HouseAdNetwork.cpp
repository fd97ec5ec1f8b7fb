/*
 * Answers ad loads locally, with made-up ads in place of a remote network. Init stores the
 * configuration and the settings; until it has succeeded, loads are refused. Each load goes
 * through Check, which asks the network for an error code and a delay, then builds the ad at once
 * and queues the listener's calls with SdkDispatch::Later, so no outcome is reported inside the
 * load call. Loaders reach the network through a Handle and take its creatives in turn from one
 * counter shared by the four kinds.
 */
#include "engine/sdk/house/HouseAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/json/JsonNesting.h"
#include "engine/sdk/house/HouseBannerAd.h"
#include "engine/sdk/house/HouseCreative.h"
#include "engine/sdk/house/HouseFullScreenVideoAd.h"
#include "engine/sdk/house/HouseRewardVideoAd.h"
#include "engine/sdk/house/HouseSplashAd.h"
#include "engine/sdk/house/SdkDispatch.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr float StartSeconds = 0.3f;

std::string ErrorMessage(int code)
{
    switch (code) {
    case AdErrorCode::NotStarted: return "the ad network is not initialised";
    case AdErrorCode::UnknownSlot: return "the slot id is not one of the app's slots of this kind";
    case AdErrorCode::NoFill: return "no ad to fill the request";
    case AdErrorCode::Timeout: return "the splash ad did not load within its time-out";
    default: return "load failed";
    }
}

// The mediation layer reads its local configuration as {"cypher": n, "message": "..."}.
bool MediationConfigReadable(const std::string& text)
{
    auto json = JsonNesting::Parse<nlohmann::json>(text);
    // The order of the tests matters: operator[] throws on an array or a number, and on this
    // non-const object it would insert a missing key as null, so the object and contains() tests
    // come first.
    return !json.is_discarded() && json.is_object() && json.contains("cypher") && json["cypher"].is_number() &&
           json.contains("message") && json["message"].is_string();
}

class HouseAdNative : public AdNative {
public:
    explicit HouseAdNative(HouseAdNetwork* network) : network_(network) {}

    void LoadSplashAd(const AdSlot& slot, std::shared_ptr<SplashAdListener> listener, int timeoutMilliseconds) override
    {
        if (!listener) {
            Log::Error("house ad network: LoadSplashAd without a listener");
            return;
        }
        float wait = 0;
        int error = Check(AdKind::Splash, slot, wait);
        float timeout = timeoutMilliseconds > 0 ? float(timeoutMilliseconds) / 1000 : 0;
        // Only a wait longer than the time-out fails, and the failure arrives when the time-out
        // ends. With a load time of 2 s, a limit of 1500 ms reports Timeout after 1.5 s, while
        // 2000 ms still delivers the ad.
        if (error == 0 && timeout > 0 && wait > timeout) {
            error = AdErrorCode::Timeout;
            wait = timeout;
        }
        if (error != 0) {
            SdkDispatch::Later(wait, [listener, error] { listener->OnSplashLoadFail(error, ErrorMessage(error)); });
            return;
        }
        // A zero error means Check found the network alive, so network_ can be dereferenced here.
        // The creative's turn is used up at the request, not at delivery; failed loads use none.
        auto ad = std::make_shared<HouseSplashAd>(HouseCreative::At(network_->NextCreative()),
                                                  network_->Settings().splashSeconds, network_->Config().appName);
        // The queued call owns the listener and the ad, so both last until delivery even if the
        // app lets go of the loader or its own listener pointer.
        SdkDispatch::Later(wait, [listener, ad] {
            listener->OnSplashLoadSuccess(ad);
            // Rendering the creative takes one more frame.
            SdkDispatch::Later(0, [listener, ad] { listener->OnSplashRenderSuccess(ad); });
        });
    }

    void LoadExpressBannerAd(const AdSlot& slot, std::shared_ptr<ExpressBannerAdListener> listener) override
    {
        if (!listener) {
            Log::Error("house ad network: LoadExpressBannerAd without a listener");
            return;
        }
        float wait = 0;
        if (int error = Check(AdKind::Banner, slot, wait)) {
            SdkDispatch::Later(wait, [listener, error] { listener->OnError(error, ErrorMessage(error)); });
            return;
        }
        // The slot gives the slide interval in seconds and the ad takes milliseconds: 30 becomes
        // 30000, and 0 stays 0, no rotation. Unlike the other kinds, the banner gets the
        // creative's number rather than the creative itself.
        auto ad = std::make_shared<HouseBannerAd>(network_->NextCreative(), slot.expressViewAcceptedSize,
                                                  slot.slideIntervalTime * 1000, slot.mediation.allowShowCloseBtn);
        SdkDispatch::Later(wait, [listener, ad] { listener->OnBannerAdLoad(ad); });
    }

    void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<RewardVideoAdListener> listener) override
    {
        if (!listener) {
            Log::Error("house ad network: LoadRewardVideoAd without a listener");
            return;
        }
        float wait = 0;
        if (int error = Check(AdKind::RewardVideo, slot, wait)) {
            SdkDispatch::Later(wait, [listener, error] { listener->OnError(error, ErrorMessage(error)); });
            return;
        }
        // The reward is copied from the slot now, so later changes to the caller's slot don't
        // alter what this ad grants.
        RewardExtraInfo reward{slot.rewardName, slot.rewardAmount, slot.userId, slot.mediaExtra};
        auto ad = std::make_shared<HouseRewardVideoAd>(HouseCreative::At(network_->NextCreative()), reward,
                                                       network_->Settings().rewardSeconds, network_->Config().appName);
        SdkDispatch::Later(wait, [listener, ad] {
            listener->OnRewardVideoAdLoad(ad);
            // The cached report is queued separately, after the load report. Both overloads are
            // called, so a listener may override either one; one that overrides both hears twice.
            SdkDispatch::Later(0, [listener, ad] {
                listener->OnRewardVideoCached();
                listener->OnRewardVideoCached(ad);
            });
        });
    }

    void LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<FullScreenVideoAdListener> listener) override
    {
        if (!listener) {
            Log::Error("house ad network: LoadFullScreenVideoAd without a listener");
            return;
        }
        float wait = 0;
        if (int error = Check(AdKind::FullScreenVideo, slot, wait)) {
            SdkDispatch::Later(wait, [listener, error] { listener->OnError(error, ErrorMessage(error)); });
            return;
        }
        auto ad = std::make_shared<HouseFullScreenVideoAd>(HouseCreative::At(network_->NextCreative()),
                                                           network_->Settings().fullScreenSeconds,
                                                           network_->Config().appName);
        SdkDispatch::Later(wait, [listener, ad] {
            listener->OnFullScreenVideoAdLoad(ad);
            SdkDispatch::Later(0, [listener, ad] {
                listener->OnFullScreenVideoCached();
                listener->OnFullScreenVideoCached(ad);
            });
        });
    }

private:
    // 0 when the load is served; `wait` is how long the answer takes. A request
    // the network refuses outright is answered in the next frame, one it fails to
    // fill only after the load time.
    int Check(AdKind kind, const AdSlot& slot, float& wait) const
    {
        // The app may keep a loader after its network has been replaced; the Handle then gives
        // null, and the load is answered as not started.
        HouseAdNetwork* network = network_.Get();
        if (!network) {
            wait = 0;
            return AdErrorCode::NotStarted;
        }
        int error = network->CheckLoad(kind, slot.codeId);
        // With loadSeconds at 2, a served load and NoFill both wait 2 s, while NotStarted and
        // UnknownSlot wait 0.
        wait = error == 0 || error == AdErrorCode::NoFill ? network->Settings().loadSeconds : 0;
        return error;
    }

    Handle<HouseAdNetwork> network_;
};

} // namespace

bool HouseAdNetwork::Init(const AdConfig& config)
{
    if (config.appId.empty()) {
        Log::Error("house ad network: Init without an app id");
        return false;
    }
    config_ = config;
    // Replaces all the settings, so a SetLoadFailure made before Init is lost.
    settings_ = HouseAdSettings::Read();
    if (config.useMediation && !MediationConfigReadable(config.mediation.customLocalConfig))
        Log::Warning("house ad network: the mediation configuration is not {\"cypher\": number, \"message\": text}; "
                     "mediation runs without it");
    initialised_ = true;
    if (config.debug)
        Log::Info("house ad network: initialised for " + config.appName + " (" + config.appId + ")");
    return true;
}

void HouseAdNetwork::Start(AdStartCallback onStarted)
{
    // An empty app id in the settings accepts whatever id the app passed to Init.
    bool known = settings_.appId.empty() || settings_.appId == config_.appId;
    bool success = initialised_ && known;
    std::string message = !initialised_ ? "the ad network is not initialised"
                          : !known      ? "the app id " + config_.appId + " is not known to the network"
                                        : "house ad network started";
    if (!success)
        Log::Warning("house ad network: " + message);
    // Success and message are fixed at the call; an Init during the delay doesn't change them. The
    // Handle drops the callback if the network is destroyed before the delay ends.
    Handle<HouseAdNetwork> self(this);
    SdkDispatch::Later(StartSeconds, [self, onStarted = std::move(onStarted), success, message] {
        if (self && onStarted)
            onStarted(success, message);
    });
}

std::shared_ptr<AdNative> HouseAdNetwork::CreateAdNative() { return std::make_shared<HouseAdNative>(this); }

void HouseAdNetwork::SetLoadFailure(AdKind kind, bool fails)
{
    if (fails)
        settings_.failingLoads.insert(kind);
    else
        settings_.failingLoads.erase(kind);
}

int HouseAdNetwork::CheckLoad(AdKind kind, const std::string& slotId) const
{
    if (!initialised_)
        return AdErrorCode::NotStarted;
    // An empty slot id in the settings accepts any id but an empty one. The id is tested before
    // the forced failure, so a wrong id reports UnknownSlot even for a kind set to fail.
    const std::string& served = settings_.SlotId(kind);
    if (slotId.empty() || (!served.empty() && slotId != served))
        return AdErrorCode::UnknownSlot;
    if (settings_.failingLoads.count(kind))
        return AdErrorCode::NoFill;
    return 0;
}

} // namespace engine
