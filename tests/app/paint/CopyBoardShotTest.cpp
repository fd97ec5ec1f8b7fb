// The copying board drawn headless in the desktop window's size (405 × 877),
// with a few strokes over the faint piece; checked by pixels and written as
// a picture when asked for (support/Screenshots.h), with the picture it saved.
#include "app/paint/CopyBoardFixture.h"

#include "support/RenderTestPixels.h"
#include "support/Screenshots.h"

#include "engine/render/ImageFile.h"

#include <cstdlib>

namespace {

class CopyBoardShot : public CopyBoardFixture {
protected:
    engine::Vector2 WindowSize() const override { return {405, 877}; }
    bool DrawsFrames() const override { return true; }
};

} // namespace

TEST_F(CopyBoardShot, StrokesInInkOverTheFaintPiece)
{
    OpenBoard();
    const engine::Vector2 paper = CentreOn("Paper");
    Tap("Tools/Inks/Ink0");
    Stroke(paper + engine::Vector2{-120, 200}, {240, 0});
    Stroke(paper + engine::Vector2{0, 260}, {0, -320}, 12);
    Tap("Tools/Inks/Ink1");
    Stroke(paper + engine::Vector2{-90, -40}, {180, -60});
    Tap("Tools/SaveBtn");
    Frame();
    auto frame = engine::Application::Capture();
    ASSERT_TRUE(frame);
    Screenshots::Save(*frame, "copy-board");
    auto saved = engine::ImageFile::Load(CopyBoard::Current()->LastSave().path);
    ASSERT_TRUE(saved);
    Screenshots::Save(*saved, "copy-board-saved");
    const int h = frame->Height();
    auto near = [](Rgba got, engine::Color ink) {
        return std::abs(got.r - ink.r * 255) <= 8 && std::abs(got.g - ink.g * 255) <= 8 && std::abs(got.b - ink.b * 255) <= 8;
    };
    const Rgba black = PixelAt(*frame, int(paper.x), h - 1 - int(paper.y + 200));
    EXPECT_TRUE(near(black, CopyBoard::Inks()[0].color)) << "black ink: " << black;
    const Rgba vermilion = PixelAt(*frame, int(paper.x), h - 1 - int(paper.y - 70));
    EXPECT_TRUE(near(vermilion, CopyBoard::Inks()[1].color)) << "vermilion ink: " << vermilion;
    Rgba bare = PixelAt(*frame, int(paper.x + 150), h - 1 - int(paper.y - 300));
    EXPECT_GT(bare.r, 200) << "paper where nothing was drawn: " << bare;
}
