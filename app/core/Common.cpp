/*
 * Brings up the app's shared state: finds the scene's fixed nodes, sets the platform switches and
 * fits the UI canvases to the screen. Game's Awake runs OnAwaken, which fills the node handles
 * that the fitting reads, and its Start runs the steps handed over through SetStartSteps. From
 * then on Game's Update calls FollowScreen, which repeats the fitting once the screen size differs
 * from the one last fitted.
 */
#include "app/core/Common.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/Canvas.h"

#include <filesystem>

std::string Common::StrKey() { return engine::Settings::String("store.key", ""); }
std::string Common::StrIV() { return engine::Settings::String("store.iv", ""); }

std::string Common::StreamingAssets() { return engine::Paths::InstallDataPath() + "/Song/{0}.mp3"; }
std::string Common::GetStreamingAssets() { return engine::Paths::InstallDataPath(); }

std::string Common::ApplicationPersistentPath()
{
    std::string folder = engine::Paths::PersistentDataPath() + "/Song/";
    std::string ignored; // a folder that cannot be made fails the download that needs it
    engine::FileSystem::CreateDirectories(folder, ignored);
    return engine::Paths::PersistentDataPath() + "/Song/{0}.mp3";
}

std::string Common::GetApplicationPersistentPath() { return engine::Paths::PersistentDataPath(); }

void Common::MarkGameStarted()
{
    GameStart = true;
    engine::StateResets::Add(&GameStart, [] { GameStart = false; });
}

void Common::OnAwaken()
{
    SetMainRootObj(engine::Scene::Find("Game"));
    SetFirstLayerObj(engine::Scene::Find("Game/UIRoot/FirstLayer"));
    SetSecondLayerObj(engine::Scene::Find("Game/UIRoot/SecondLayer"));
    SetThirdLayerObj(engine::Scene::Find("Game/UIRoot/ThirdLayer"));
    SetSharedLayerObj(engine::Scene::Find("Game/UIRoot/SharedLayer"));
    SetFirstAudioObj(engine::Scene::Find("Game/Audio/FirstAudio"));
    SetCameraTrans(engine::Scene::Find("Game/Camera"));
    SetSceneTrans(engine::Scene::Find("Game/Scene"));
    AppInit();
    // Has to come after the layer setters, because it reaches the canvases through those handles.
    InitParam();
}

void Common::AppInit()
{
    engine::Platform::SetRunInBackground(true);
    engine::Platform::SetKeepScreenAwake(true);
    engine::Platform::SetMultiTouch(false);
    engine::Platform::SetTargetFrameRate(90);
}

// The limit 0.5625 is 9:16, and AspectRatio is the distance from it as a factor of 1 or more. For
// example 1080 x 1920 gives match 1 and AspectRatio 1, while 720 x 1560 has ratio 0.4615, so match
// 0 and AspectRatio about 1.22.
float Common::CanvasMatchFor(int screenWidth, int screenHeight)
{
    float ratio = float(screenWidth) / float(screenHeight);
    bool wide = ratio >= 0.5625f;
    AspectRatio = wide ? ratio / 0.5625f : 0.5625f / ratio;
    return wide ? 1.0f : 0.0f;
}

void Common::InitParam()
{
    // Remembering the size here is what keeps FollowScreen from fitting again on every frame.
    fittedWidth = engine::Screen::Width();
    fittedHeight = engine::Screen::Height();
    float match = CanvasMatchFor(engine::Screen::Width(), engine::Screen::Height());
    // The shared layer is not in this list, so its match is left alone.
    for (engine::SceneObject* layer : {FirstLayerObj(), SecondLayerObj(), ThirdLayerObj()})
        if (layer)
            if (auto* canvas = layer->GetComponent<engine::Canvas>())
                canvas->SetMatchWidthOrHeight(match);
}

void Common::FollowScreen()
{
    if (engine::Screen::Width() != fittedWidth || engine::Screen::Height() != fittedHeight)
        InitParam();
}

void Common::OnStarten()
{
    if (startSteps)
        startSteps();
    else
        engine::Log::Error("no start-up steps are set up; the app has nothing to start");
}
