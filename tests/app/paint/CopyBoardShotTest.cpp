// The copying board drawn headless in the desktop window's size (405 × 877),
// with a few strokes over the faint piece; checked by pixels and written as
// a picture when asked for (support/Screenshots.h).
#include "app/paint/CopyBoardFixture.h"

#include "support/RenderTestPixels.h"
#include "support/Screenshots.h"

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
    Tap("Tools/Colors/Color6");
    Stroke(paper + engine::Vector2{-120, 200}, {240, 0});
    Stroke(paper + engine::Vector2{0, 260}, {0, -320}, 12);
    Tap("Tools/Colors/Color0");
    Stroke(paper + engine::Vector2{-90, -40}, {180, -60});
    Tap("Tools/SaveBtn");
    Frame();
    auto frame = engine::Application::Capture();
    ASSERT_TRUE(frame);
    Screenshots::Save(*frame, "copy-board");
    const int h = frame->Height();
    EXPECT_TRUE(PixelAt(*frame, int(paper.x), h - 1 - int(paper.y + 200)).Near({0, 0, 0, 255}, 8)) << "black ink";
    Rgba red = PixelAt(*frame, int(paper.x), h - 1 - int(paper.y - 70));
    EXPECT_GT(red.r, 200) << red;
    EXPECT_LT(red.g, 40) << red;
    Rgba bare = PixelAt(*frame, int(paper.x + 150), h - 1 - int(paper.y - 300));
    EXPECT_GT(bare.r, 200) << "paper where nothing was drawn: " << bare;
}
