/*
 * Test double for the ad interfaces that keeps what it records in public vectors and fields. A
 * load goes through CreateAdNative to a Native, which appends a FakeLoad to the vector of its
 * kind. The test passes that entry's index to a Fill or Render method, which makes a fake ad and
 * hands it to the recorded listener at once. Nothing here removes an entry, so the index of a load
 * equals the number of earlier loads of the same kind.
 */
#pragma once
// An ad network that does nothing by itself: it writes down the configuration,
// every start and every load with its slot and listener, and hands out ads
// that write down what is done to them. The test plays the SDK: it finishes
// the start, fills loads and fires the listeners' events.
#include "engine/sdk/AdNetwork.h"

#include <memory>
#include <vector>

// One recorded request. It shares ownership of the listener, so the test can still fire it after
// the requester has let go of its own pointer.
template <class Listener>
struct FakeLoad {
    engine::AdSlot slot;
    std::shared_ptr<Listener> listener;
    // Real only for splash loads; the other kinds take no timeout and are recorded with 0.
    int timeoutMilliseconds = 0;
};

// Showing or disposing only counts and fires no event, so the test has to call the stored listener
// itself to report a click, a reward or a close.
struct FakeRewardAd : engine::RewardVideoAd {
    void SetRewardAdInteractionListener(std::shared_ptr<engine::RewardAdInteractionListener> l) override { listener = l; }
    void ShowRewardVideoAd() override { ++shows; }
    void Dispose() override { ++disposals; }
    // Null until the code under test sets one; a later call replaces the earlier listener.
    std::shared_ptr<engine::RewardAdInteractionListener> listener;
    int shows = 0, disposals = 0;
};

struct FakeFullScreenAd : engine::FullScreenVideoAd {
    void SetFullScreenVideoAdInteractionListener(std::shared_ptr<engine::FullScreenAdInteractionListener> l) override
    {
        listener = l;
    }
    void ShowFullScreenVideoAd() override { ++shows; }
    void Dispose() override { ++disposals; }
    std::shared_ptr<engine::FullScreenAdInteractionListener> listener;
    int shows = 0, disposals = 0;
};

struct FakeBannerAd : engine::ExpressBannerAd {
    void SetExpressInteractionListener(std::shared_ptr<engine::ExpressBannerInteractionListener> l) override { listener = l; }
    void SetSlideIntervalTime(int milliseconds) override { slideInterval = milliseconds; }
    // One entry per call, so the size is the number of shows and the last entry is the latest
    // position.
    void ShowExpressAd(float x, float y) override { shownAt.push_back({x, y}); }
    void Dispose() override { ++disposals; }
    std::shared_ptr<engine::ExpressBannerInteractionListener> listener;
    // -1 means that no interval was set, which a test can tell from an interval of 0.
    int slideInterval = -1;
    std::vector<engine::Vector2> shownAt;
    int disposals = 0;
};

struct FakeSplashAd : engine::SplashAd {
    void SetSplashInteractionListener(std::shared_ptr<engine::SplashAdInteractionListener> l) override { listener = l; }
    void ShowSplashAd() override { ++shows; }
    void Dispose() override { ++disposals; }
    std::shared_ptr<engine::SplashAdInteractionListener> listener;
    int shows = 0, disposals = 0;
};

class FakeAdNetwork : public engine::AdNetwork {
public:
    bool Init(const engine::AdConfig& config) override
    {
        configs.push_back(config);
        return true;
    }
    // The callback is kept and not called, so the start stays pending until the test invokes the
    // entry, with success or failure as it likes.
    void Start(engine::AdStartCallback onStarted) override { starts.push_back(std::move(onStarted)); }
    // Each call gives a new object, but all of them record into this network's vectors.
    std::shared_ptr<engine::AdNative> CreateAdNative() override { return std::make_shared<Native>(this); }

    // Fills the `index`-th load of a kind with a new ad, as the SDK reports it.
    std::shared_ptr<FakeRewardAd> FillReward(size_t index)
    {
        auto ad = std::make_shared<FakeRewardAd>();
        // at() throws std::out_of_range when the load was never made: with one load recorded,
        // index 1 fails here instead of reading past the end.
        rewardLoads.at(index).listener->OnRewardVideoAdLoad(ad);
        return ad;
    }
    std::shared_ptr<FakeFullScreenAd> FillFullScreen(size_t index)
    {
        auto ad = std::make_shared<FakeFullScreenAd>();
        fullScreenLoads.at(index).listener->OnFullScreenVideoAdLoad(ad);
        return ad;
    }
    std::shared_ptr<FakeBannerAd> FillBanner(size_t index)
    {
        auto ad = std::make_shared<FakeBannerAd>();
        bannerLoads.at(index).listener->OnBannerAdLoad(ad);
        return ad;
    }
    // A splash ad is reported twice, first as loaded and then as rendered, with the same object
    // both times.
    std::shared_ptr<FakeSplashAd> RenderSplash(size_t index)
    {
        auto ad = std::make_shared<FakeSplashAd>();
        splashLoads.at(index).listener->OnSplashLoadSuccess(ad);
        // The entry is looked up again because the first callback may start another load, and that
        // can move the vector's storage.
        splashLoads.at(index).listener->OnSplashRenderSuccess(ad);
        return ad;
    }

    std::vector<engine::AdConfig> configs;
    std::vector<engine::AdStartCallback> starts;
    std::vector<FakeLoad<engine::RewardVideoAdListener>> rewardLoads;
    std::vector<FakeLoad<engine::FullScreenVideoAdListener>> fullScreenLoads;
    std::vector<FakeLoad<engine::ExpressBannerAdListener>> bannerLoads;
    std::vector<FakeLoad<engine::SplashAdListener>> splashLoads;

private:
    class Native : public engine::AdNative {
    public:
        explicit Native(FakeAdNetwork* network) : network_(network) {}
        // The loads of a network that is gone are lost, as on a phone.
        void LoadSplashAd(const engine::AdSlot& slot, std::shared_ptr<engine::SplashAdListener> listener,
                          int timeoutMilliseconds) override
        {
            if (network_)
                network_->splashLoads.push_back({slot, std::move(listener), timeoutMilliseconds});
        }
        void LoadExpressBannerAd(const engine::AdSlot& slot, std::shared_ptr<engine::ExpressBannerAdListener> listener) override
        {
            if (network_)
                network_->bannerLoads.push_back({slot, std::move(listener), 0});
        }
        void LoadRewardVideoAd(const engine::AdSlot& slot, std::shared_ptr<engine::RewardVideoAdListener> listener) override
        {
            if (network_)
                network_->rewardLoads.push_back({slot, std::move(listener), 0});
        }
        void LoadFullScreenVideoAd(const engine::AdSlot& slot,
                                   std::shared_ptr<engine::FullScreenVideoAdListener> listener) override
        {
            if (network_)
                network_->fullScreenLoads.push_back({slot, std::move(listener), 0});
        }

    private:
        // The caller shares ownership of a Native and may keep it longer than the network, so each
        // load tests this handle before recording.
        engine::Handle<FakeAdNetwork> network_;
    };
};
