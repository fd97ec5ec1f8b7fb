#pragma once
// A scripted run on the main screen that changes the picture in many small
// ways (strikes with rising texts and the swinging mallet, a list opening,
// dragged and springing back, closing), drawing every frame and checking the
// picture every few frames against the same scene drawn whole. What is
// checked, the kept frame or what a window shows, is the fixture's choice.
#include "app/screens/lists/ListScreenFixture.h"

#include "engine/app/InputFeed.h"
#include "engine/render/Renderer.h"
#include "support/RenderTestPixels.h"

#include <string>

class RedrawRunFixture : public ListScreenFixture {
protected:
    static constexpr int CompareEvery = 3;

    engine::Vector2 WindowSize() const override { return {405, 877}; }
    bool DrawsFrames() const override { return true; }

    // The picture checked against a whole redraw of the scene, at `moment`.
    virtual void ExpectShowsWholeFrame(const std::string& moment) = 0;

    void PlayScriptedRun()
    {
        Run(6, "the main screen settling");
        Strikes(20, "strike");
        Run(60, "texts rising after the strikes");

        const ListCase& list = ListCases()[1];
        ASSERT_NO_FATAL_FAILURE(Open(list));
        Run(40, "the list opening");
        engine::Vector2 middle = PointerInput::CentreOf(*Root(list)->Find("Sheet/List"));
        Drag(middle, {0, 160}, "the list dragged down");
        Run(40, "the list springing back");
        Drag(middle, {0, -220}, "the list dragged up");
        Run(40, "the list springing back again");
        ASSERT_NO_FATAL_FAILURE(Close(list));
        Run(40, "the list closing");

        Strikes(10, "strike after the list");
        Run(90, "the screen coming to rest");
    }

    // Drawn frames, comparing with a whole redraw every few of them.
    void Run(int frames, const std::string& moment)
    {
        for (int i = 0; i < frames && !HasFailure(); ++i) {
            Frame();
            partialFrames += engine::Application::GetRenderer()->Stats().damaged > 0;
            if (++framesRun % CompareEvery == 0)
                ExpectShowsWholeFrame(moment + ", frame " + std::to_string(i + 1));
        }
    }
    void Strikes(int count, const std::string& moment)
    {
        for (int i = 0; i < count && !HasFailure(); ++i) {
            engine::Vector2 centre = PointerInput::CentreOf(*Find("Mask"));
            InNextFrame([centre] { PointerInput::WindowClickAt(centre); });
            Run(4, moment + " " + std::to_string(i + 1));
        }
    }
    // A press on `from`, moved by `by` over a few frames, and released.
    void Drag(engine::Vector2 from, engine::Vector2 by, const std::string& moment)
    {
        InNextFrame([from] { engine::InputFeed::PointerDown(from); });
        Run(1, moment + ", pressed");
        for (int step = 1; step <= 6; ++step) {
            engine::Vector2 at = from + by * (float(step) / 6);
            InNextFrame([at] { engine::InputFeed::PointerMove(at); });
            Run(1, moment + ", moved " + std::to_string(step));
        }
        engine::Vector2 end = from + by;
        InNextFrame([end] { engine::InputFeed::PointerUp(end); });
        Run(1, moment + ", released");
    }

    // Fails naming the moment, the count and the first differing pixel.
    static void ExpectSamePixels(const engine::Texture& shown, const engine::Texture& whole, const std::string& moment)
    {
        PixelDifference difference = DifferingPixels(shown, whole);
        if (difference.count == 0)
            return;
        ADD_FAILURE() << moment << ": " << difference.count << " pixels differ, the first at (" << difference.x << ", "
                      << difference.row << ") shown " << PixelAt(shown, difference.x, difference.row) << " whole "
                      << PixelAt(whole, difference.x, difference.row);
    }

    int framesRun = 0;
    int partialFrames = 0;
};
