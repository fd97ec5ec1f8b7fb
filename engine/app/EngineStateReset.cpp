#include "engine/app/EngineStateReset.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/AccountService.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Clock.h"
#include "engine/time/Tasks.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

void ResetEngineStateForTests()
{
    StateResets::ResetAll();
    Application::SetFrameDriver({});
    Application::Close();
    Scene::Clear();
    Time::Reset();
    Scene::SetDelayClock(&Time::GameTime);
    Tweens::Reset();
    Timers::Reset();
    Tasks::Reset();
    PointerEvents::Reset();
    Input::BeginFrame();
    Resources::ClearCache();
    KeyValueStore::Close();
    Clock::SetSource({});
    TimeZone::Use("");
    AndroidBridge::Install(nullptr);
    AccountService::Install(nullptr);
    AdNetwork::Install(nullptr);
    AudioSystem::SetTap({});
    AudioSystem::Mixer().StopAllOneShots();
    Log::SetEnabled(true);
    Settings::Clear();
}

} // namespace engine
