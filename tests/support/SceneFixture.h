#pragma once
// The base of tests that build on the engine: the engine's state reset before
// and after every case (engine::ResetEngineStateForTests), a 720 × 1560 screen,
// the frame driver, and a UI canvas to build on. A fixture built on it
// chooses only what differs: its settings, its window size, its frame step.
#include "FrameDriver.h"

#include "engine/app/Application.h"
#include "engine/app/EngineStateReset.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

#include <gtest/gtest.h>

class SceneFixture : public ::testing::Test, public FrameDriver {
protected:
    void SetUp() override
    {
        engine::ResetEngineStateForTests();
        engine::Screen::Set(720, 1560, 96);
    }
    void TearDown() override { engine::ResetEngineStateForTests(); }

    // Opens the headless frame of `width` × `height` pixels, stepping
    // `step` seconds of game time a frame.
    static void OpenHeadless(int width, int height, float step = HeadlessStep)
    {
        engine::ApplicationOptions options;
        options.headless = true;
        options.fixedStep = step;
        options.windowWidth = width;
        options.windowHeight = height;
        std::string error;
        ASSERT_TRUE(engine::Application::Open(options, error)) << error;
    }

    // A root canvas at design size 720 × 1560 on a screen of the same size (scale 1).
    static engine::SceneObject* MakeCanvas(const char* name = "Canvas", int sortOrder = 0)
    {
        engine::SceneObject* root = engine::Scene::Create(name);
        root->AddComponent<engine::UIRect>();
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->SetSortOrder(sortOrder);
        canvas->Refresh();
        return root;
    }

    static engine::UIRect* AddRect(engine::SceneObject* object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                   engine::Vector2 anchored, engine::Vector2 size)
    {
        auto* rect = object->AddComponent<engine::UIRect>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetAnchoredPosition(anchored);
        rect->SetSizeDelta(size);
        return rect;
    }
};
