#pragma once
// What a screen test does and reads as a person would, on any screen: a tap
// on a node, a strike of the fish, a restart, the view of a screen, whether a
// node shows and the text it shows, the tip the toast shows. Screen fixtures
// take it as a base, so every screen's tests say these things the same way.
#include "AppRestart.h"
#include "FrameDriver.h"
#include "PointerInput.h"

#include "app/screens/main/MainPanel.h"
#include "app/ui/UIPanelManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

class ScreenKit {
public:
    static constexpr const char* TipPath = "Game/UIRoot/SharedLayer/TipPanel/TipMask";
    static constexpr const char* FishPath = "Game/UIRoot/FirstLayer/MainPanel/Mask";

    // A press and release at the centre of `target` (`name` in a failure), as
    // a window delivers a click: in the event step of the next frame.
    static void TapObject(FrameDriver& frames, engine::SceneObject* target, const std::string& name)
    {
        ASSERT_NE(target, nullptr) << name;
        engine::Vector2 centre = PointerInput::CentreOf(*target);
        frames.InNextFrame([centre] { PointerInput::WindowClickAt(centre); });
        frames.Frame();
    }

    // Strikes of the fish, each a tap on it and the swing's time to the hit and
    // a little after.
    static void Strike(FrameDriver& frames, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            TapObject(frames, engine::Scene::Find(FishPath), FishPath);
            frames.Seconds(MainPanel::SwingSeconds + 0.05);
        }
    }
    // What a restart does to the player's data; the screens stay as they are.
    static void Restart() { RestartPlayerData(); }

    // The view of the screen `type` once it is built, or nullptr.
    template <class View>
    static View* ViewOf(PanelType type)
    {
        BaseLogic* logic = UIPanelManager::Instance().GetLogic(type);
        return logic ? dynamic_cast<View*>(logic->UIPanel()) : nullptr;
    }
    // Whether the node at the scene path `path` is there and shows.
    static bool ShownAt(const std::string& path)
    {
        engine::SceneObject* node = engine::Scene::Find(path);
        return node && node->ActiveInHierarchy();
    }
    // The text of the node at the scene path `path`, or why there is none.
    static std::string TextShown(const std::string& path)
    {
        engine::SceneObject* node = engine::Scene::Find(path);
        auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<no text at " + path + ">";
    }

    // The text the tip toast shows, or "" when it is not showing one.
    static std::string TipShown()
    {
        engine::SceneObject* strip = engine::Scene::Find(TipPath);
        if (!strip || !strip->ActiveInHierarchy())
            return "";
        return strip->Find("Tip")->GetComponent<engine::Text>()->GetText();
    }
    // The same, telling "<no tip>" (the toast was never built) from "<tip hidden>".
    static std::string TipState()
    {
        engine::SceneObject* strip = engine::Scene::Find(TipPath);
        if (!strip)
            return "<no tip>";
        if (!strip->ActiveInHierarchy())
            return "<tip hidden>";
        return strip->Find("Tip")->GetComponent<engine::Text>()->GetText();
    }
};
