#include "app/startup/ServiceWiring.h"

#include "app/config/ConfigData.h"
#include "app/config/ConfigManager.h"
#include "app/core/Common.h"
#include "app/core/GameTools.h"
#include "app/core/MonoUpdateManager.h"
#include "app/core/TipNotice.h"
#include "app/data/UserDataManager.h"
#include "app/paint/CopyBoard.h"
#include "app/resources/AssetBundleManager.h"
#include "app/startup/UnstoredClose.h"
#include "app/ui/UIPanelManager.h"
#include "engine/app/BackButton.h"

namespace {

// What Game's Start runs: the services come up, the loading screen opens.
void StartServices()
{
    MonoSingleton<MonoUpdateManager>::Instance()->Startup();
    ConfigManager::Instance().StartUp();
    AssetBundleManager::Instance().StartUp();
    ConfigData::Instance().StartUp();
    UIPanelManager::Instance().OpenPanel(PanelType::LoadingPanel);
    // The record is read with the loading screen up, so a record that cannot
    // be read is told there.
    UserDataManager::Instance().StartUp();
}

// The back button closes the screen on top, as on a phone. The main screen and
// the loading screen stay; the tip toast goes by itself and is looked past. The
// copying board, over a screen but not one itself, goes first.
void GoBack()
{
    if (CopyBoard::IsOpen()) {
        CopyBoard::Close();
        return;
    }
    UIPanelManager& panels = UIPanelManager::Instance();
    std::optional<PanelType> top = panels.TopPanel({PanelType::TipPanel});
    if (top && *top != PanelType::MainPanel && *top != PanelType::LoadingPanel)
        panels.ClosePanel(*top);
}

} // namespace

void WireServices()
{
    engine::BackButton::SetHandler(GoBack);
    TipNotice::SetPanelOpener([] { UIPanelManager::Instance().OpenPanel(PanelType::TipPanel); });
    AssetBundleManager::SetSongIsLocal([](int songId) { return ConfigData::Instance().IsInlocal(songId); });
    GameTools::SetBundleOpener([](const std::string& bundleName, const GameTools::BundleCallBack& callBack) {
        AssetBundleManager::Instance().LoadAssetBundle(bundleName, callBack);
    });
    Common::SetStartSteps(StartServices);
    UnstoredClose::Install();
}
