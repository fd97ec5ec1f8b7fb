#pragma once
// The whole app on the main screen (MainScreenFixture) with the copying board
// opened over it the way the scripture reader opens it: CopyBoard::Open with
// the text piece in view. Pointer input goes in as the window feeds it, so
// the board's per-frame hook sees the held button and its release.
#include "app/screens/main/MainScreenFixture.h"

#include "app/paint/CopyBoard.h"
#include "app/paint/PaintManager.h"
#include "engine/app/InputFeed.h"

#include <filesystem>
#include <string>
#include <vector>

class CopyBoardFixture : public MainScreenFixture {
protected:
    static inline const std::string Piece = "观自在菩萨，行深般若波罗蜜多时，照见五蕴皆空，度一切苦厄。";
    static constexpr const char* BoardPath = "Game/UIRoot/ThirdLayer/CopyBoard";

    void OpenBoard()
    {
        ASSERT_TRUE(CopyBoard::Open(Piece));
        Frame();
    }
    static engine::SceneObject* BoardFind(const std::string& path)
    {
        return engine::Scene::Find(std::string(BoardPath) + "/" + path);
    }
    static std::string BoardText(const std::string& path) { return TextShown(std::string(BoardPath) + "/" + path); }
    static engine::Vector2 CentreOn(const std::string& path) { return PointerInput::CentreOf(*BoardFind(path)); }

    // A click on a node of the board, as a window gives it.
    void Tap(const std::string& path)
    {
        ASSERT_NE(BoardFind(path), nullptr) << path;
        const engine::Vector2 at = CentreOn(path);
        InNextFrame([at] { engine::InputFeed::PointerDown(at); });
        Frame();
        InNextFrame([at] { engine::InputFeed::PointerUp(at); });
        Frame();
    }
    // A stroke from `from` by `by` screen pixels, in `steps` frames.
    void Stroke(engine::Vector2 from, engine::Vector2 by, int steps = 8)
    {
        InNextFrame([from] { engine::InputFeed::PointerDown(from); });
        Frame();
        for (int i = 1; i <= steps; ++i) {
            const engine::Vector2 at = from + by * (float(i) / float(steps));
            InNextFrame([at] { engine::InputFeed::PointerMove(at); });
            Frame();
        }
        const engine::Vector2 end = from + by;
        InNextFrame([end] { engine::InputFeed::PointerUp(end); });
        Frame();
    }
    // A stroke's pixel in the stroke picture, at a screen point.
    static engine::Color StrokeAt(engine::Vector2 at)
    {
        const auto& picture = PaintManager::Instance().Picture();
        return picture->GetPixel(int(at.x), picture->Height() - 1 - int(at.y));
    }
    // Every file in the data folder, pictures or not.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.is_regular_file())
                found.push_back(entry.path().filename().string());
        return found;
    }
    // The pictures in the data folder.
    std::vector<std::string> Pictures() const
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().extension() == ".png")
                found.push_back(entry.path().string());
        return found;
    }
};
