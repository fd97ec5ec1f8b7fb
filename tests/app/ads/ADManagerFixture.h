#pragma once
// A test of the ad manager: the panel layers (for the tip), the app's
// settings and a scene object carrying the manager. The network is a fake the
// test plays unless a test installs another.
#include "app/ui/PanelFixture.h"

#include "support/AppSettings.h"

#include "FakeAdNetwork.h"

#include "app/ads/ADManager.h"
#include "app/screens/loading/LoadingPanel.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

class ADManagerFixture : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        AppSettings::UseShipped();
        auto fake = std::make_unique<FakeAdNetwork>();
        network = fake.get();
        engine::AdNetwork::Install(std::move(fake));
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


    // A callback that counts its calls.
    CallBack Counter(int& calls) { return CallBack([&calls] { ++calls; }); }

    FakeAdNetwork* network = nullptr;   // owned by the network slot
};
