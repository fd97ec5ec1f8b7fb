#pragma once
// A test of the loading screen: the panel layers and the app's panel registry,
// the app's settings, a fresh data folder (player record and key-value store)
// and the desktop account service behind a recorder. The main screen's view is
// a probe that notes what the loading screen showed when the main screen opened.
#include "app/ui/PanelFixture.h"

#include "support/AppSettings.h"
#include "support/PointerInput.h"
#include "support/TempFolder.h"

#include "RecordingAccountService.h"

#include "app/data/UserDataManager.h"
#include "app/screens/loading/LoadingPanel.h"
#include "app/ui/PanelClasses.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Stands in for the main screen's view.
class MainProbe : public BasePanel {
public:
    static inline std::function<void()> onOpen;
    void OnOpenPanel() override
    {
        BasePanel::OnOpenPanel();
        if (onOpen)
            onOpen();
    }
};

class LoadingFixture : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        AppSettings::UseShipped();
        engine::Paths::SetPersistentDataPath(folder.Path());

        auto recording = std::make_unique<RecordingAccountService>();
        service = recording.get();
        engine::AccountService::Install(std::move(recording));

        savedMainView = PanelClasses::SetView("MainPanel", PanelClasses::View<MainProbe>);
        MainProbe::onOpen = [this] {
            ++mainOpenings;
            progressWhenMainOpened = ProgressShown();
            gameStartWhenMainOpened = LoadingPanel::GameStart;
        };
    }
    void TearDown() override
    {
        MainProbe::onOpen = {};
        PanelClasses::SetView("MainPanel", savedMainView);
        PanelFixture::TearDown();
    }

    // --- driving

    static void OpenLoading() { Panels().OpenPanel(PanelType::LoadingPanel); }

    // Signs in through the service's sheet: it rises, then its confirm button.
    bool ConfirmSignIn()
    {
        if (!RunUntil([this] { return service->local.OpenSheet() != nullptr; }, 2))
            return false;
        Seconds(0.5);
        return PointerInput::Press("SignInConfirmBtn");
    }

    // A signed-in account as an earlier run left it in the key-value store.
    static void RememberAccount(const std::string& unionId)
    {
        ASSERT_TRUE(engine::KeyValueStore::SetString(
            engine::LocalAccountService::StoreKey,
            R"({"unionId":")" + unionId + R"(","openId":"o1","nickName":"用户1234"})"));
    }
    static bool SignedIn() { return engine::KeyValueStore::HasKey(engine::LocalAccountService::StoreKey); }

    // --- reading

    static LoadingPanel* View() { return ViewOf<LoadingPanel>(PanelType::LoadingPanel); }
    static engine::SceneObject* Node(const std::string& path)
    {
        LoadingPanel* view = View();
        return view && view->PanelObj() ? view->PanelObj()->Find(path) : nullptr;
    }
    static bool Shown(const std::string& path)
    {
        engine::SceneObject* node = Node(path);
        return node && node->ActiveInHierarchy();
    }
    static bool LoginShown() { return Shown("LoginBtn"); }
    static bool BarShown() { return Shown("ProgressImage"); }
    static float Fill() { return Node("ProgressImage/Progress")->GetComponent<engine::Image>()->FillAmount(); }
    static std::string ProgressShown()
    {
        engine::SceneObject* node = Node("ProgressImage/ProgressText");
        return node ? node->GetComponent<engine::Text>()->GetText() : "<no loading screen>";
    }
    static bool MainOpen() { return Panels().GetLogic(PanelType::MainPanel) != nullptr; }

    TempFolder folder;
    RecordingAccountService* service = nullptr;   // owned by the service slot
    int mainOpenings = 0;
    std::string progressWhenMainOpened;
    bool gameStartWhenMainOpened = false;

private:
    PanelClasses::ViewMaker savedMainView;
};
