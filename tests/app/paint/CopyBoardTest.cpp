// The copying board as a user meets it over a screen: the piece under the
// paper, strokes that start on the paper only, the colour row, clear, save
// (button and space) with the place it saved to, a save that fails, and
// closing by its button or the back key. While it is open, space does not
// strike the fish.
#include "app/paint/CopyBoardFixture.h"

#include "support/CaseNames.h"

#include "engine/platform/Paths.h"

#include <fstream>

TEST_F(CopyBoardFixture, OpensOverTheScreenWithThePieceUnderThePaper)
{
    OpenBoard();
    ASSERT_TRUE(CopyBoard::IsOpen());
    EXPECT_EQ(BoardText("Paper/Piece"), Piece);
    auto* picture = BoardFind("Picture")->GetComponent<engine::RawImage>();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetTexture(), PaintManager::Instance().Picture());
    EXPECT_EQ(BoardText("Note"), "");

    // Open is called again while the first board is still up. It has to hand the new piece to the
    // open board or replace that board, because the later child count of ThirdLayer allows just
    // one.
    ASSERT_TRUE(CopyBoard::Open("色不异空，空不异色。")) << "opening again shows the new piece";
    Frame();
    EXPECT_EQ(BoardText("Paper/Piece"), "色不异空，空不异色。");
    EXPECT_EQ(engine::Scene::Find("Game/UIRoot/ThirdLayer")->Children().size(), 1u) << "one board";
}

TEST_F(CopyBoardFixture, StrokesStartOnThePaperAndNotOnTheControls)
{
    OpenBoard();
    PaintManager& paint = PaintManager::Instance();
    // The stroke travels about 67 pixels (60 across, 30 up) in eight move frames. One stamp for
    // the press and one for each move already make 9, so the bound of 8 is met even without gap
    // filling.
    Stroke(CentreOn("Paper"), {60, 30});
    const int onPaper = paint.StampCount();
    EXPECT_GT(onPaper, 8);
    // The equality further down relies on StampCount running on through a clear. It counts stamps
    // made, not stamps still visible, so a clear that reset it would fail this test.
    Tap("Tools/ClearBtn");
    Tap("Tools/Colors/Color2");
    EXPECT_EQ(paint.StampCount(), onPaper) << "presses on the controls draw nothing";
}

TEST_F(CopyBoardFixture, SpaceSavesAPictureAndSaysWhereWithoutStrikingTheFish)
{
    const std::string dayBefore = DayShown();
    OpenBoard();
    Stroke(CentreOn("Paper"), {80, 0});
    PressKey(engine::Key::Space);
    Seconds(0.2);
    ASSERT_EQ(Pictures().size(), 1u);
    // Index 0 can be used because the count was just asserted to be 1. With more files, directory
    // iteration gives no fixed order.
    EXPECT_EQ(BoardText("Note"), "已保存到 " + Pictures()[0]);
    // The same 0.2 seconds after a space press is enough to change the shown day in the
    // closed-board test, so an unchanged day here means the key did not reach the fish.
    EXPECT_EQ(DayShown(), dayBefore) << "the fish was not struck";
    EXPECT_TRUE(Knocks().empty());

    Tap("Tools/SaveBtn");
    EXPECT_EQ(Pictures().size(), 2u) << "the button saves too, under a name of its own";
}

TEST_F(CopyBoardFixture, OnceClosedSpaceStrikesTheFishAgainAndSavesNothing)
{
    OpenBoard();
    Tap("CloseBtn");
    Frame();
    EXPECT_FALSE(CopyBoard::IsOpen());
    EXPECT_EQ(BoardFind("Paper"), nullptr);
    // The day is read after the board has closed and before space is pressed, so the difference
    // checked below comes from this one key press.
    const std::string dayBefore = DayShown();
    PressKey(engine::Key::Space);
    Seconds(0.2);
    EXPECT_NE(DayShown(), dayBefore);
    EXPECT_TRUE(Pictures().empty());
}

TEST_F(CopyBoardFixture, TheBackKeyClosesTheBoardFirst)
{
    OpenBoard();
    PressKey(engine::Key::Escape);
    Frame();
    EXPECT_FALSE(CopyBoard::IsOpen());
    // One press of the back key is used up by the board: the panel beneath must still be there
    // afterwards.
    EXPECT_NE(Panel(), nullptr);
}

TEST_F(CopyBoardFixture, ClearWipesThePicture)
{
    OpenBoard();
    const engine::Vector2 at = CentreOn("Paper");
    Stroke(at, {40, 0});
    auto picture = PaintManager::Instance().Picture();
    // Screen y runs up while picture rows run down, hence the flip. The point is used unscaled, so
    // this helper holds only while the picture has the size of the screen. It keeps reading the
    // texture fetched before the clear, so the clear has to wipe that same texture rather than
    // swap in another.
    auto alphaAt = [&](engine::Vector2 p) {
        return picture->GetPixel(int(p.x), picture->Height() - 1 - int(p.y)).a;
    };
    ASSERT_GT(alphaAt(at), 0.9f);
    Tap("Tools/ClearBtn");
    EXPECT_EQ(alphaAt(at), 0);
}

TEST_F(CopyBoardFixture, AFailedSaveIsShownOnTheBoard)
{
    const std::string blocked = folder.Path() + "/blocked";
    std::ofstream(blocked) << "x";
    // The data path is moved onto the plain file before the board opens, so the save has to build
    // a path below something that is not a folder.
    engine::Paths::SetPersistentDataPath(blocked);
    OpenBoard();
    Tap("Tools/SaveBtn");
    // rfind with position 0 is a prefix test: the folder part of the message is fixed, while the
    // file name after the slash is left open.
    EXPECT_EQ(BoardText("Note").rfind("未能保存到 " + blocked + "/", 0), 0u) << BoardText("Note");
}

namespace {

struct SwatchCase {
    std::string name;
    int index;
    PaintManager::BrushColor color;
};

class CopyBoardColors : public CopyBoardFixture, public ::testing::WithParamInterface<SwatchCase> {};

} // namespace

TEST_P(CopyBoardColors, ASwatchChoosesItsColourAndCarriesTheMark)
{
    OpenBoard();
    const std::string swatch = "Tools/Colors/Color" + std::to_string(GetParam().index);
    Tap(swatch);
    EXPECT_EQ(PaintManager::Instance().BrushColorType(), GetParam().color);
    // Both nodes are children of Tools/Colors, so their anchored positions can be compared
    // directly.
    EXPECT_EQ(BoardFind("Tools/Colors/Selected")->Rect()->AnchoredPosition(),
              BoardFind(swatch)->Rect()->AnchoredPosition());
}

INSTANTIATE_TEST_SUITE_P(Swatches, CopyBoardColors,
                         ::testing::Values(SwatchCase{"Red", 0, PaintManager::BrushColor::red},
                                           SwatchCase{"Yellow", 4, PaintManager::BrushColor::yellow},
                                           SwatchCase{"White", 7, PaintManager::BrushColor::white}),
                         CaseName());

TEST_F(CopyBoardFixture, TheFrameHubDrivesTheBoardOncePerFrameEvenWhenItIsMadeAnew)
{
    // The second round runs on a PaintManager made after ResetForTests. If the per-frame hook were
    // left behind or registered twice, the five frames below would give 10 stamps instead of 5.
    for (int round = 0; round < 2; ++round) {
        OpenBoard();
        const engine::Vector2 at = CentreOn("Paper");
        InNextFrame([at] { engine::InputFeed::PointerDown(at); });
        Frame();
        const int before = PaintManager::Instance().StampCount();
        // The pointer stays still, and a still press makes one stamp per board update, so the
        // number of stamps equals the number of updates.
        Frames(5);
        EXPECT_EQ(PaintManager::Instance().StampCount() - before, 5) << "round " << round;
        InNextFrame([at] { engine::InputFeed::PointerUp(at); });
        Frame();
        CopyBoard::Close();
        Frame();
        PaintManager::ResetForTests();
    }
}
