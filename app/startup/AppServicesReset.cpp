/*
 * Puts the app's process-wide state back to its starting values. Most services are cleared through
 * their own reset; the per-frame chains and the two start flags are plain statics and are assigned
 * directly at the end. A new service that keeps static state needs a line here, or what one test
 * leaves in it reaches the next.
 */
#include "app/startup/AppServicesReset.h"

#include "app/audio/AudioManager.h"
#include "app/audio/VibrateTools.h"
#include "app/config/ConfigData.h"
#include "app/config/ConfigManager.h"
#include "app/core/Common.h"
#include "app/core/Game.h"
#include "app/core/MessageManager.h"
#include "app/core/MonoUpdateManager.h"
#include "app/core/TimerManager.h"
#include "app/data/UserDataManager.h"
#include "app/paint/PaintManager.h"
#include "app/resources/AssetBundleManager.h"
#include "app/resources/AtlasManager.h"
#include "app/resources/GamePoolManager.h"
#include "app/resources/PoolConfigAsset.h"
#include "app/resources/WebHttpRequest.h"
#include "app/ui/EventCallBack.h"
#include "app/ui/PanelConfigScriptObject.h"
#include "app/ui/UIPanelManager.h"

void ResetAppServicesForTests()
{
    UIPanelManager::ResetForTests();
    PanelConfigScriptObject::ResetForTests();
    EventCallBack::ResetForTests();
    // Listeners that a panel never takes off the bus, such as the one of TipPanel, go here.
    MessageManager::ClearAllMessage();
    AudioManager::ResetForTests();
    VibrateTools::ResetForTests();
    AtlasManager::ResetForTests();
    TimerManager::ResetForTests();
    AssetBundleManager::ResetForTests();
    ConfigData::ResetForTests();
    ConfigManager::ResetForTests();
    UserDataManager::ResetForTests();
    WebHttpRequest::ResetForTests();
    GamePoolManager::ResetForTests();
    PoolConfigAsset::ResetForTests();
    PaintManager::ResetForTests();
    // Emptying the three chains keeps a later frame from calling functions hooked in by an earlier
    // test.
    MonoUpdateManager::updateAction = nullptr;
    MonoUpdateManager::fixedUpdateAction = nullptr;
    MonoUpdateManager::lateUpdateAction = nullptr;
    // With both flags false again, the next start is not taken for one that has already happened.
    Game::InitState = false;
    Common::GameStart = false;
}
