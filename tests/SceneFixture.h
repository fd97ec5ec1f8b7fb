#pragma once
// A clean scene and clocks for every test, and a UI canvas to build on.
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

#include <gtest/gtest.h>

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Scene::Clear();
        engine::Time::Reset();
        engine::Scene::SetDelayClock(&engine::Time::GameTime);
        engine::Screen::Set(720, 1560, 96);
    }
    void TearDown() override { engine::Scene::Clear(); }

    // A root canvas at design size 720 × 1560 on a screen of the same size (scale 1).
    engine::SceneObject* MakeCanvas(const char* name = "Canvas", int sortOrder = 0)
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

    // Runs `frames` frames of `step` seconds through the scene's hooks.
    static void Step(int frames, float step = 1.0f / 90.0f)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Time::Advance(step);
            engine::Scene::UpdateComponents();
            engine::Scene::FlushDestroyed();
        }
    }
};
