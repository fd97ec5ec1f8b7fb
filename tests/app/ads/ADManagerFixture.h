#pragma once
// A test of the ad manager: the panel layers (for the tip), the app's
// settings, a scene object carrying the manager, and frames that step clocks,
// components, tweens and tasks at 90 per second. The network is a fake the
// test plays unless a test installs another.
#include "app/ui/PanelFixture.h"
#include "FakeAdNetwork.h"

#include "app/ads/ADManager.h"
#include "app/screens/loading/LoadingPanel.h"
#include "engine/platform/Settings.h"
#include "engine/time/Tasks.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>

class ADManagerFixture : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        std::string error;
        ASSERT_TRUE(engine::Settings::Load(WOODENFISH_ASSET_DIR "/settings.toml", error)) << error;
        engine::Tasks::Reset();
        engine::PointerEvents::Reset();
        LoadingPanel::GameStart = false;
        auto fake = std::make_unique<FakeAdNetwork>();
        network = fake.get();
        engine::AdNetwork::Install(std::move(fake));
    }
    void TearDown() override
    {
        engine::Tasks::Reset();
        PanelFixture::TearDown();
        engine::AdNetwork::Install(nullptr);
        engine::Time::SetTimeScale(1);
        LoadingPanel::GameStart = false;
    }

    // The manager on its scene object; it starts the network in its first frame.
    ADManager* MakeManager()
    {
        engine::SceneObject* holder = engine::Scene::Find("Game")->CreateChild("Ads");
        ADManager* manager = holder->AddComponent<ADManager>();
        Frame();
        return manager;
    }
    // The network's start reports back, and the start-up task asks for the first rewarded video.
    void FinishStart(bool success = true)
    {
        ASSERT_EQ(network->starts.size(), 1u);
        network->starts[0](success, success ? "started" : "failed");
        Frame();
    }
    ADManager* StartedManager()
    {
        ADManager* manager = MakeManager();
        FinishStart();
        return manager;
    }

    static void Frame(float seconds = 1.0f / 90.0f)
    {
        engine::Time::Advance(seconds);
        engine::Scene::UpdateComponents();
        engine::Tweens::Update();
        engine::Tasks::Update();
        engine::Scene::FlushDestroyed();
    }
    static void Run(float seconds, float step = 1.0f / 90.0f)
    {
        float until = engine::Time::UnscaledTime() + seconds - 1e-4f;
        while (engine::Time::UnscaledTime() < until)
            Frame(step);
    }
    static bool RunUntil(const std::function<bool()>& done, float seconds)
    {
        float until = engine::Time::UnscaledTime() + seconds;
        while (!done()) {
            if (engine::Time::UnscaledTime() > until)
                return false;
            Frame();
        }
        return true;
    }

    // The text the tip toast shows, or why none shows.
    static std::string TipShown()
    {
        BaseLogic* logic = UIPanelManager::Instance().GetLogic(PanelType::TipPanel);
        if (!logic || !logic->UIPanel() || !logic->UIPanel()->PanelObj())
            return "<no tip>";
        engine::SceneObject* strip = logic->UIPanel()->PanelObj()->Find("TipMask");
        if (!strip->ActiveInHierarchy())
            return "<tip hidden>";
        return strip->Find("Tip")->GetComponent<engine::Text>()->GetText();
    }

    // A callback that counts its calls.
    CallBack Counter(int& calls) { return CallBack([&calls] { ++calls; }); }

    FakeAdNetwork* network = nullptr;   // owned by the network slot
};
