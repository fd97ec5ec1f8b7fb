#pragma once
// The whole app, headless and in-process, on the main screen: the real start
// scene, assets, tables and player store in a fresh data folder, the real
// frame loop on a fixed step, a recording Android device for the vibrator and
// an audio recorder for the knocks. The loading screen is left out (its maker
// is taken away for the test), and the main screen is opened as it would open
// it once sign-in is done.
//
// Frames draw nothing unless the test reads pixels (DrawsFrames). Presses go
// in the way the window delivers them: in the frame's event step, as a mouse
// button and a pointer press and release on the named object.
#include "support/AppFixture.h"
#include "support/AppSettings.h"
#include "support/LogCapture.h"
#include "support/PointerInput.h"
#include "support/ScreenKit.h"
#include "support/ShippedDataPaths.h"
#include "support/TempFolder.h"

#include "app/audio/VibrateTools.h"
#include "app/config/ConfigData.h"
#include "app/core/Common.h"
#include "app/core/MessageManager.h"
#include "app/data/UserDataManager.h"
#include "app/resources/AtlasManager.h"
#include "app/screens/main/MainPanel.h"
#include "app/startup/AppWiring.h"
#include "app/ui/PanelClasses.h"
#include "app/ui/UIPanelManager.h"
#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Input.h"
#include "engine/platform/RecordingAndroidBridge.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

#include <BuildInfo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class MainScreenFixture : public AppFixture, public ScreenKit {
protected:
    static constexpr const char* PanelPath = "Game/UIRoot/FirstLayer/MainPanel";

    void SetUp() override
    {
        AppFixture::SetUp();
        paths = std::make_unique<ShippedDataPaths>(folder.Path());
        std::string settings = AppSettings::ShippedText();
        ChangeSettings(settings);
        AppSettings::Use(settings);

        auto device = engine::RecordingAndroidBridge::AndroidDevice();
        phone = device.get();
        engine::AndroidBridge::Install(std::move(device));
        WireApp();
        savedLoading = PanelClasses::SetLogic("LoadingLogic", {});
        BeforeBoot();

        Boot();
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        PanelClasses::SetLogic("LoadingLogic", savedLoading);
        paths.reset();
    }

    // Seconds of game time per frame; a long run may take bigger steps.
    virtual float FrameStep() const { return FrameDriver::HeadlessStep; }
    // Edits of the app's settings file for this test (AppSettings::Set).
    virtual void ChangeSettings(std::string& settings) { (void)settings; }

    // The headless frame's size in pixels; the draw cost grows with it.
    virtual engine::Vector2 WindowSize() const { return {360, 780}; }
    // Whether frames are drawn: only for tests that read pixels (a picture
    // taken with Capture is drawn afresh either way).
    virtual bool DrawsFrames() const { return false; }
    // The frame the app draws in: headless unless the fixture opens a window.
    virtual void OpenFrame() { OpenHeadless(int(WindowSize().x), int(WindowSize().y), FrameStep()); }
    // Anything to set up after the reset and before the app starts (clocks, data).
    virtual void BeforeBoot() {}
    // Anything to set in the player record before the main screen opens.
    virtual void BeforeMainScreen() {}

    // Opens the headless frame, builds the start scene, lets the tables
    // arrive and opens the main screen.
    void Boot()
    {
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        std::string error;
        SetFrameStep(FrameStep());
        SetFrameWork(DrawsFrames() ? DrawnFrame : UndrawnFrame);
        auto scene = engine::Resources::LoadTemplate("Scenes/Game");
        ASSERT_TRUE(scene);
        ASSERT_TRUE(engine::TemplateBuilder::Build(scene->root, scene->path, nullptr, error)) << error;
        for (int i = 0; i < 120 && !TablesLoaded(); ++i)
            Frame();
        ASSERT_TRUE(TablesLoaded()) << "the tables did not arrive";
        BeforeMainScreen();
        UIPanelManager::Instance().OpenPanel(PanelType::MainPanel);
        ASSERT_NE(Panel(), nullptr);
        Frame();
        bootErrors = log.Errors().size();
    }

    static bool TablesLoaded()
    {
        if (!ConfigData::HasInstance())
            return false;
        ConfigData& data = ConfigData::Instance();
        return !data.FishDataArr().empty() && !data.SoundArr().empty() && !data.TextArr().empty()
            && !data.SceneArr().empty();
    }

    // --- driving

    // A press and release on the object at `path` below the panel, in the next frame.
    void Press(const std::string& path = "Mask") { PressObject(Find(path), path); }
    // The same on the first active object of that name anywhere, top-most first.
    void PressNamed(const std::string& name) { PressObject(PointerInput::Target(name), name); }
    void PressObject(engine::SceneObject* target, const std::string& name) { TapObject(*this, target, name); }
    void Strike(int times = 1) { ScreenKit::Strike(*this, times); }
    void PressKey(engine::Key key)
    {
        InNextFrame([key] { engine::Input::PressKey(key); });
        Frame();
    }

    // --- reading

    static MainPanel* Panel() { return ViewOf<MainPanel>(PanelType::MainPanel); }
    static engine::SceneObject* Find(const std::string& path)
    {
        return engine::Scene::Find(std::string(PanelPath) + "/" + path);
    }
    static std::string TextOf(const std::string& path) { return TextShown(std::string(PanelPath) + "/" + path); }
    static std::string DayShown() { return TextOf("Top/DayValue"); }
    static std::string TotalShown() { return TextOf("Top/TotalValue"); }
    static engine::Vector2 Anchored(const std::string& path) { return Find(path)->Rect()->AnchoredPosition(); }
    static float MalletAngle() { return Find("LineAnchor")->LocalEulerAngles().z; }

    // The floating-text items, in child order.
    static std::vector<engine::SceneObject*> Items()
    {
        std::vector<engine::SceneObject*> items;
        for (auto& child : Find("ItemArr")->Children())
            items.push_back(child.get());
        return items;
    }
    static int FlyingItems()
    {
        int flying = 0;
        for (engine::SceneObject* item : Items())
            flying += item->ActiveSelf();
        return flying;
    }

    // Knocks heard and 20 ms vibrations asked for so far.
    std::vector<std::string> Knocks() const { return audio.ClipNames(engine::AudioEventType::OneShot); }
    int Vibrations(std::int64_t milliseconds = MainPanel::VibrateMilliseconds) const
    {
        int count = 0;
        for (auto& call : phone->CallsTo("vibrator", "vibrate"))
            count += call.args.size() == 1 && std::holds_alternative<std::int64_t>(call.args[0])
                  && std::get<std::int64_t>(call.args[0]) == milliseconds;
        return count;
    }

    // Errors logged since the main screen opened.
    std::vector<std::string> ErrorsSinceBoot() const
    {
        auto errors = log.Errors();
        return {errors.begin() + long(std::min(bootErrors, errors.size())), errors.end()};
    }

    TempFolder folder;
    LogCapture log;
    size_t bootErrors = 0;
    engine::AudioRecorder audio;
    engine::RecordingAndroidBridge* phone = nullptr;   // owned by the bridge slot

private:
    PanelClasses::LogicMaker savedLoading;
    std::unique_ptr<ShippedDataPaths> paths;
};
