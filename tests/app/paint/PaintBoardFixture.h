#pragma once
// The drawing board on a headless 200 × 300 application (a real software
// renderer, so stamps reach the picture's pixels), its pictures saved in a
// test folder. The test gives each frame's work itself: the pointer as the
// window would leave it, then the board's per-frame hook.
#include "support/AppFixture.h"
#include "support/TempFolder.h"

#include "app/paint/PaintManager.h"
#include "engine/app/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Paths.h"

#include <string>

class PaintBoardFixture : public AppFixture {
protected:
    static constexpr int Width = 200, Height = 300;

    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(OpenHeadless(Width, Height));
        engine::Paths::SetPersistentDataPath(folder.Path());
        board().SetListening(true);
    }
    void TearDown() override
    {
        engine::Input::Reset();
        AppFixture::TearDown();
        engine::Application::Close();
    }

    static PaintManager& board() { return PaintManager::Instance(); }

    // One frame with the pointer held at `at` (screen pixels, y up).
    void HeldAt(engine::Vector2 at)
    {
        engine::Input::BeginFrame();
        engine::Input::MoveMouse(at);
        if (!engine::Input::GetMouseButton(0))
            engine::Input::PressMouseButton(0);
        board().OnUpdaten();
    }
    // One frame in which the pointer is let go.
    void Released()
    {
        engine::Input::BeginFrame();
        engine::Input::ReleaseMouseButton(0);
        board().OnUpdaten();
    }
    // One frame with the save key down.
    void SpacePressed()
    {
        engine::Input::BeginFrame();
        engine::Input::PressKey(engine::Key::Space);
        board().OnUpdaten();
    }
    // Stamps the frame holding the pointer at `at` makes.
    int StampsOfAFrameAt(engine::Vector2 at)
    {
        const int before = board().StampCount();
        HeldAt(at);
        return board().StampCount() - before;
    }
    // A picture pixel, y up as the board counts it.
    static engine::Color PictureAt(int x, int y) { return board().Picture()->GetPixel(x, board().Picture()->Height() - 1 - y); }

    TempFolder folder;
};
