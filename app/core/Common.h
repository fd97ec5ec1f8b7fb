#pragma once
// Shared state of the app: the scene roots found at start, the hide position,
// the panel animation times, the gold of the floating text, the song path
// patterns, and the start-up steps that Game's hooks run.
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

#include <functional>
#include <string>

class Common {
public:
    static constexpr float MaxDistance = 5000;
    static inline engine::Vector3 HidePos{MaxDistance, MaxDistance, MaxDistance};
    static inline engine::Vector2 HideUIPos{MaxDistance, MaxDistance};
    static inline float DisValue = 4;              // squared distance to HidePos that counts as parked
    static std::string StrKey();                   // player-data cipher key (a setting)
    static std::string StrIV();                    // player-data cipher IV (a setting)
    static constexpr float OpenPanelTime = 0.3f;   // seconds
    static constexpr float ClosePanelTime = 0.2f;  // seconds
    static constexpr int ReviveGold = 500;
    static constexpr int WoodenFishNum = 180;
    static constexpr int OneThousand = 1000;
    static inline engine::Color GoldColor{1, 215.0f / 255.0f, 0, 1};

    static engine::SceneObject* FirstLayerObj() { return firstLayerObj.Get(); }
    static void SetFirstLayerObj(engine::SceneObject* value) { firstLayerObj = value; }
    static engine::SceneObject* SecondLayerObj() { return secondLayerObj.Get(); }
    static void SetSecondLayerObj(engine::SceneObject* value) { secondLayerObj = value; }
    static engine::SceneObject* ThirdLayerObj() { return thirdLayerObj.Get(); }
    static void SetThirdLayerObj(engine::SceneObject* value) { thirdLayerObj = value; }
    static engine::SceneObject* SharedLayerObj() { return sharedLayerObj.Get(); }
    static void SetSharedLayerObj(engine::SceneObject* value) { sharedLayerObj = value; }
    static engine::SceneObject* MainRootObj() { return mainRootObj.Get(); }
    static void SetMainRootObj(engine::SceneObject* value) { mainRootObj = value; }
    static engine::SceneObject* SceneTrans() { return sceneTrans.Get(); }
    static void SetSceneTrans(engine::SceneObject* value) { sceneTrans = value; }
    static engine::SceneObject* CameraTrans() { return cameraTrans.Get(); }
    static void SetCameraTrans(engine::SceneObject* value) { cameraTrans = value; }
    // The node that carries the music channel's audio player.
    static engine::SceneObject* FirstAudioObj() { return firstAudioObj.Get(); }
    // Also takes the node's audio player as FirstAudioSource.
    static void SetFirstAudioObj(engine::SceneObject* value)
    {
        firstAudioObj = value;
        firstAudioSource = value ? value->GetComponent<engine::AudioPlayer>() : nullptr;
    }
    // The music channel: the audio player of "Game/Audio/FirstAudio".
    static engine::AudioPlayer* FirstAudioSource() { return firstAudioSource.Get(); }
    // Declared beside the first; nothing assigns or plays them.
    static engine::AudioPlayer* SecondAudioSource() { return secondAudioSource.Get(); }
    static engine::AudioPlayer* ThirdAudioSource() { return thirdAudioSource.Get(); }

    static inline float AspectRatio = 1;

    // installation data path + "/Song/{0}.mp3"
    static std::string StreamingAssets();
    static std::string GetStreamingAssets();
    // Creates persistent data path + "/Song/" when missing; answers persistent data path + "/Song/{0}.mp3".
    static std::string ApplicationPersistentPath();
    static std::string GetApplicationPersistentPath();

    // Start-up steps run by Game's hooks. OnStarten runs the steps the start-up
    // wiring handed over: the services start, the first panel opens.
    static void OnAwaken();
    static void OnStarten();
    static void SetStartSteps(std::function<void()> steps) { startSteps = std::move(steps); }

    // The main screen has been opened by the loading screen (the ad manager
    // keeps the splash away from then on).
    static inline bool GameStart = false;
    // Sets GameStart, until the state resets run.
    static void MarkGameStarted();
    static void OnDestroyen() {}
    static void OnApplicationPausen(bool) {}

    // Width-or-height match for a screen: 1 at 9:16 or wider, else 0; also sets AspectRatio.
    static float CanvasMatchFor(int screenWidth, int screenHeight);
    // A window made another shape (dragged, full screen) fits the canvases
    // again as start-up did; nothing when the screen kept its size.
    static void FollowScreen();

private:
    static void AppInit();
    static void InitParam();

    static inline int fittedWidth = 0, fittedHeight = 0;   // the screen InitParam last fitted
    static inline engine::Handle<engine::SceneObject> firstLayerObj;
    static inline engine::Handle<engine::SceneObject> secondLayerObj;
    static inline engine::Handle<engine::SceneObject> thirdLayerObj;
    static inline engine::Handle<engine::SceneObject> sharedLayerObj;
    static inline engine::Handle<engine::SceneObject> mainRootObj;
    static inline engine::Handle<engine::SceneObject> sceneTrans;
    static inline engine::Handle<engine::SceneObject> cameraTrans;
    static inline engine::Handle<engine::SceneObject> firstAudioObj;
    static inline engine::Handle<engine::AudioPlayer> firstAudioSource;
    static inline engine::Handle<engine::AudioPlayer> secondAudioSource;
    static inline engine::Handle<engine::AudioPlayer> thirdAudioSource;
    static inline std::function<void()> startSteps;
};
