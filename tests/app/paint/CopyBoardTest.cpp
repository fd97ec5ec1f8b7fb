// The copying board as a user meets it over a screen: the piece under the
// paper, strokes that start on the paper only, the inks, undo (button and
// Ctrl+Z), clear, save (button and space) with the place it saved to, the
// picture it keeps, an empty paper, saves that fail on a faulty disk, and
// closing by its button or the back key. While it is open, space does not
// strike the fish.
#include "app/paint/CopyBoardFixture.h"

#include "support/CaseNames.h"
#include "support/FaultyFileCalls.h"
#include "support/LogCapture.h"

#include "engine/platform/Paths.h"
#include "engine/render/ImageFile.h"

#include <fstream>

TEST_F(CopyBoardFixture, OpensOverTheScreenWithThePieceUnderThePaper)
{
    OpenBoard();
    ASSERT_TRUE(CopyBoard::IsOpen());
    EXPECT_EQ(BoardText("Paper/Piece"), Piece);
    // Tiles appear with the first stroke, so none may exist yet.
    EXPECT_EQ(CopyBoard::Current()->Strokes().TileCount(), 0u) << "a clean paper shows no stroke tiles";
    EXPECT_EQ(BoardText("Note"), "");

    // Opens a second time without closing, which must reuse the one board: the child count below
    // would be 2 if another were stacked on it.
    ASSERT_TRUE(CopyBoard::Open("色不异空，空不异色。")) << "opening again shows the new piece";
    Frame();
    EXPECT_EQ(BoardText("Paper/Piece"), "色不异空，空不异色。");
    EXPECT_EQ(engine::Scene::Find("Game/UIRoot/ThirdLayer")->Children().size(), 1u) << "one board";
}

// StampCount is a running total that neither clearing nor undoing lowers. That is why it can be
// compared after both buttons were tapped: any difference could come only from a tap that stamped.
TEST_F(CopyBoardFixture, StrokesStartOnThePaperAndNotOnTheControls)
{
    OpenBoard();
    PaintManager& paint = PaintManager::Instance();
    Stroke(CentreOn("Paper"), {60, 30});
    const int onPaper = paint.StampCount();
    EXPECT_GT(onPaper, 8);
    Tap("Tools/ClearBtn");
    Tap("Tools/Inks/Ink2");
    Tap("Tools/UndoBtn");
    EXPECT_EQ(paint.StampCount(), onPaper) << "presses on the controls draw nothing";
}

TEST_F(CopyBoardFixture, SpaceSavesAPictureAndSaysWhereWithoutStrikingTheFish)
{
    // Read before the board opens, as the reference for "no strike". The test of the closed board
    // shows that a strike changes this text.
    const std::string dayBefore = DayShown();
    OpenBoard();
    Stroke(CentreOn("Paper"), {80, 0});
    PressKey(engine::Key::Space);
    // The same wait as in the closed-board test, where it is long enough for a strike to show; a
    // shorter one here could miss it.
    Seconds(0.2);
    ASSERT_EQ(Pictures().size(), 1u);
    EXPECT_EQ(BoardText("Note"), "已保存到 " + Pictures()[0]);
    EXPECT_EQ(DayShown(), dayBefore) << "the fish was not struck";
    EXPECT_TRUE(Knocks().empty());

    // Nothing is drawn between the two saves, so the second picture has the same content and still
    // must not replace the first.
    Tap("Tools/SaveBtn");
    EXPECT_EQ(Pictures().size(), 2u) << "the button saves too, under a name of its own";
}

// The counterpart of the test above: the same key and the same wait, but the text must now change
// and no picture may appear. Together they show that the open board is what takes the key.
TEST_F(CopyBoardFixture, OnceClosedSpaceStrikesTheFishAgainAndSavesNothing)
{
    OpenBoard();
    Tap("CloseBtn");
    Frame();
    EXPECT_FALSE(CopyBoard::IsOpen());
    EXPECT_EQ(BoardFind("Paper"), nullptr);
    const std::string dayBefore = DayShown();
    PressKey(engine::Key::Space);
    Seconds(0.2);
    EXPECT_NE(DayShown(), dayBefore);
    EXPECT_TRUE(Pictures().empty());
}

// The back key takes away one layer per press: the board goes, and the panel below it must
// survive.
TEST_F(CopyBoardFixture, TheBackKeyClosesTheBoardFirst)
{
    OpenBoard();
    PressKey(engine::Key::Escape);
    Frame();
    EXPECT_FALSE(CopyBoard::IsOpen());
    EXPECT_NE(Panel(), nullptr);
}

TEST_F(CopyBoardFixture, ClearWipesThePictureAndTheSavedLine)
{
    OpenBoard();
    const engine::Vector2 at = CentreOn("Paper");
    Stroke(at, {40, 0});
    // Both preconditions matter: without ink and tiles to begin with, the zeros after the clear
    // would prove nothing.
    ASSERT_GT(StrokeAt(at).a, 0.9f);
    ASSERT_GT(CopyBoard::Current()->Strokes().TileCount(), 0u);
    Tap("Tools/SaveBtn");
    // rfind with position 0 matches at the very start or not at all, so this is a prefix test; the
    // path that follows is left open.
    ASSERT_EQ(BoardText("Note").rfind("已保存到 ", 0), 0u) << BoardText("Note");
    Tap("Tools/ClearBtn");
    EXPECT_EQ(StrokeAt(at).a, 0);
    EXPECT_EQ(CopyBoard::Current()->Strokes().TileCount(), 0u) << "the stroke tiles go with the strokes";
    EXPECT_EQ(BoardText("Note"), "") << "a cleared paper no longer says where it was saved";
    // Clearing drops the undo history too, so undo can't bring strokes back onto the cleared
    // paper.
    EXPECT_FALSE(PaintManager::Instance().CanUndo()) << "a clear is not taken back stroke by stroke";
}

TEST_F(CopyBoardFixture, ASavedPictureIsTheOpaquePaperWithItsGuideAndStrokes)
{
    OpenBoard();
    // Screen coordinates of the paper, y up. The size checks and the mapping from screen to
    // picture below both start from this rectangle.
    const engine::RectArea paper = BoardFind("Paper")->Rect()->WorldBounds();
    const engine::Vector2 centre = CentreOn("Paper");
    Tap("Tools/Inks/Ink1");
    Stroke(centre + engine::Vector2{-60, -100}, {120, 0});
    Tap("Tools/SaveBtn");
    ASSERT_TRUE(CopyBoard::Current()->LastSave().saved) << BoardText("Note");
    auto kept = engine::ImageFile::Load(CopyBoard::Current()->LastSave().path);
    ASSERT_TRUE(kept);
    // One pixel of slack, because the laid-out paper can have a fractional size while a picture
    // has whole pixels.
    EXPECT_NEAR(kept->Width(), paper.width, 1.0f) << "the paper's size, not the window's";
    EXPECT_NEAR(kept->Height(), paper.height, 1.0f);
    float leastAlpha = 1;
    // Every seventh pixel both ways is a sample that keeps the scan short; the minimum starts at
    // 1, the highest alpha, so one translucent sample lowers it.
    for (int row = 0; row < kept->Height(); row += 7)
        for (int x = 0; x < kept->Width(); x += 7)
            leastAlpha = std::min(leastAlpha, kept->GetPixel(x, row).a);
    EXPECT_EQ(leastAlpha, 1) << "opaque everywhere";

    // Picture pixels from the paper's top-left.
    auto keptAt = [&](engine::Vector2 screen) {
        // Rows count down from the paper's top while screen y counts up. With yMin 100 and height
        // 600, the screen height 690 is row 100 + 600 - 690 = 10.
        return kept->GetPixel(int(screen.x - paper.xMin), int(paper.yMin + paper.height - screen.y));
    };
    const engine::Color vermilion = CopyBoard::Inks()[1].color;
    // The middle of the 120 pixel stroke, which began 60 to the left of the centre.
    const engine::Color stroke = keptAt(centre + engine::Vector2{0, -100});
    EXPECT_NEAR(stroke.r, vermilion.r, 0.05f);
    EXPECT_NEAR(stroke.g, vermilion.g, 0.05f);
    EXPECT_NEAR(stroke.b, vermilion.b, 0.05f);
    // A tenth of the height up from the bottom edge, the reference brightness for the guide check
    // below.
    const engine::Color bare = keptAt({paper.xMin + paper.width * 0.5f, paper.yMin + paper.height * 0.1f});
    EXPECT_GT(bare.r, 0.75f) << "light paper where nothing is written or drawn";

    // The guide text: across its first line some pixels darker than bare paper, none as dark as ink.
    const engine::RectArea guide = BoardFind("Paper/Piece")->Rect()->WorldBounds();
    float darkest = 1;
    // Scans the top 60 pixels of the guide's box, each column but every second row, and keeps the
    // lowest red value. Glyph strokes are thin, so a coarser step could pass between them.
    for (float x = guide.xMin; x < guide.xMin + guide.width; x += 1)
        for (float y = guide.yMin + guide.height - 60; y < guide.yMin + guide.height; y += 2)
            darkest = std::min(darkest, keptAt({x, y}).r);
    EXPECT_LT(darkest, bare.r - 0.05f) << "the guide shows";
    EXPECT_GT(darkest, 0.4f) << "faintly";
}

// Empty means no strokes left, not never drawn on. Undo leaves the stroke tiles in place, so their
// presence can't be used to tell whether there is something to save.
TEST_F(CopyBoardFixture, AnEmptyPaperSaysThereIsNothingToSave)
{
    OpenBoard();
    Tap("Tools/SaveBtn");
    EXPECT_EQ(BoardText("Note"), CopyBoard::NothingToSaveNote);
    Stroke(CentreOn("Paper"), {50, 0});
    Tap("Tools/UndoBtn");
    PressKey(engine::Key::Space);
    EXPECT_EQ(BoardText("Note"), CopyBoard::NothingToSaveNote) << "a paper whose strokes were taken back is empty";
    EXPECT_TRUE(Pictures().empty());
}

namespace {

// The way undo is triggered; both must give the same result, so the whole test runs once for each.
struct UndoCase {
    std::string name;
    bool byKey;   // Ctrl+Z, else the button
};

class CopyBoardUndo : public CopyBoardFixture, public ::testing::WithParamInterface<UndoCase> {
protected:
    void UndoOnce()
    {
        if (GetParam().byKey)
            PressKey(engine::Key::Undo);
        else
            Tap("Tools/UndoBtn");
    }
};

} // namespace

TEST_P(CopyBoardUndo, TakesBackTheLastStrokeOnlyThenTheOneBefore)
{
    OpenBoard();
    const engine::Vector2 centre = CentreOn("Paper");
    // Both strokes start 80 left of the centre and run 160, so adding 80 to x gives their middle.
    // The second lies 10 pixels lower, near enough for the two to overlap and far enough for each
    // to have pixels of its own.
    const engine::Vector2 first = centre + engine::Vector2{-80, 100}, second = centre + engine::Vector2{-80, 90};
    Stroke(first, {160, 0});
    Tap("Tools/Inks/Ink3");
    Stroke(second, {160, 0});   // over the first stroke's lower half
    const engine::Color firstInk = CopyBoard::Inks()[0].color;
    ASSERT_GT(StrokeAt(second + engine::Vector2{80, 0}).a, 0.9f);

    UndoOnce();
    // This point is 6 below the second stroke's line but 16 below the first one's, so ink left
    // here would belong to the second stroke.
    EXPECT_EQ(StrokeAt(second + engine::Vector2{80, -6}).a, 0) << "the second stroke's own pixels are gone";
    // Reads the first stroke on its own line. Undo must put back the old pixels instead of erasing
    // the second stroke's area, which would take part of the first one with it.
    const engine::Color under = StrokeAt(first + engine::Vector2{80, 0});
    EXPECT_GT(under.a, 0.9f) << "the first stroke stays";
    EXPECT_NEAR(under.b, firstInk.b, 0.05f) << "as it was before the second went over it";

    UndoOnce();
    EXPECT_EQ(StrokeAt(first + engine::Vector2{80, 0}).a, 0);
    EXPECT_EQ(CopyBoard::Current()->Strokes().TileCount() > 0, true) << "tiles stay, cleared";
    EXPECT_FALSE(PaintManager::Instance().CanUndo());
    // The history is empty by now; a further undo must be a harmless no-op by button and by key.
    UndoOnce();
    EXPECT_EQ(StrokeAt(first + engine::Vector2{80, 0}).a, 0) << "nothing more to take back, nothing breaks";
}

INSTANTIATE_TEST_SUITE_P(Triggers, CopyBoardUndo,
                         ::testing::Values(UndoCase{"Button", false}, UndoCase{"CtrlZ", true}), CaseName());

TEST_F(CopyBoardFixture, AFailedSaveIsShownOnTheBoard)
{
    // A plain file stands where the data folder should be, so no file can be created below it.
    const std::string blocked = folder.Path() + "/blocked";
    std::ofstream(blocked) << "x";
    OpenBoard();
    Stroke(CentreOn("Paper"), {50, 0});
    // Switched after the board is open and drawn on, so the save has to look up the folder when it
    // runs, not when the board opens.
    engine::Paths::SetPersistentDataPath(blocked);
    Tap("Tools/SaveBtn");
    // The note has to name the path that failed. The check stops at the slash, since the file name
    // is the board's own choice.
    EXPECT_EQ(BoardText("Note").rfind("未能保存到 " + blocked + "/", 0), 0u) << BoardText("Note");
}

namespace {

// Runs the test below once for each fault that FileFaults() lists, so a fault added there is
// covered here without a change.
class CopyBoardDiskFaults : public CopyBoardFixture, public ::testing::WithParamInterface<FileFault> {};

} // namespace

TEST_P(CopyBoardDiskFaults, AFailedWriteSaysSoAndLeavesNoFile)
{
    OpenBoard();
    Stroke(CentreOn("Paper"), {80, 0});
    LogCapture log(LogEcho::Off);
    {
        // The fault lasts as long as this object, and the inner braces end it before the retry
        // further down.
        FaultyFileCalls disk(GetParam());
        Tap("Tools/SaveBtn");
        // Shows that the save really ran into the fault; otherwise the checks below could be
        // judging a save the fault never touched.
        EXPECT_GT(disk.FaultyCalls(), 0);
    }
    EXPECT_FALSE(CopyBoard::Current()->LastSave().saved);
    EXPECT_EQ(BoardText("Note").rfind(CopyBoard::NotSavedNote, 0), 0u) << BoardText("Note");
    EXPECT_EQ(TipShown(), CopyBoard::NotSavedTip);
    // Looks at every file name, so a half-written picture counts as left behind too.
    for (const std::string& name : Files())
        EXPECT_EQ(name.find(".png"), std::string::npos) << "left behind: " << name;
    ASSERT_FALSE(log.Errors().empty());

    // Saved again without drawing: the failed attempt must have kept the strokes, and the single
    // picture afterwards is this one.
    Tap("Tools/SaveBtn");
    EXPECT_TRUE(CopyBoard::Current()->LastSave().saved) << "once the disk is well again: " << BoardText("Note");
    EXPECT_EQ(Pictures().size(), 1u);
}

// The generator builds a std::string because gtest takes test names in that form.
INSTANTIATE_TEST_SUITE_P(Faults, CopyBoardDiskFaults, ::testing::ValuesIn(FileFaults()),
                         [](const ::testing::TestParamInfo<FileFault>& info) { return std::string(info.param.name); });

namespace {

// The index serves twice, as the number in the node names and as the position in
// CopyBoard::Inks(). Index 2 means Ink2, InkName2 and Inks()[2], so the three must stay in the
// same order.
struct InkCase {
    std::string name;
    int index;
    std::string label;
};

class CopyBoardInks : public CopyBoardFixture, public ::testing::WithParamInterface<InkCase> {};

} // namespace

TEST_P(CopyBoardInks, AnInkIsNamedChosenAndDrawnWith)
{
    OpenBoard();
    const InkCase& c = GetParam();
    const std::string swatch = "Tools/Inks/Ink" + std::to_string(c.index);
    EXPECT_EQ(BoardText("Tools/Inks/InkName" + std::to_string(c.index)), c.label);
    Tap(swatch);
    EXPECT_EQ(CopyBoard::Current()->ChosenInk(), c.index);
    // The marker and the swatch are both children of Inks, so equal anchored positions mean that
    // the marker sits on the swatch.
    EXPECT_EQ(BoardFind("Tools/Inks/Selected")->Rect()->AnchoredPosition(), BoardFind(swatch)->Rect()->AnchoredPosition());
    const engine::Vector2 at = CentreOn("Paper");
    Stroke(at, {30, 0});
    // Halfway along the 30 pixel stroke, away from its ends.
    const engine::Color drawn = StrokeAt(at + engine::Vector2{15, 0}), ink = CopyBoard::Inks()[std::size_t(c.index)].color;
    EXPECT_NEAR(drawn.r, ink.r, 0.03f);
    EXPECT_NEAR(drawn.g, ink.g, 0.03f);
    EXPECT_NEAR(drawn.b, ink.b, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Inks, CopyBoardInks,
                         ::testing::Values(InkCase{"Black", 0, "墨"}, InkCase{"Vermilion", 1, "朱砂"},
                                           InkCase{"Gold", 2, "金"}, InkCase{"Indigo", 3, "靛"}),
                         CaseName());

// Picks an ink first, so that the manager has a colour from the copying board to give up. After
// closing, its stroke colour must again follow the drawing board's own brush type.
TEST_F(CopyBoardFixture, OnceClosedTheDrawingBoardHasItsOwnPaletteAgain)
{
    OpenBoard();
    Tap("Tools/Inks/Ink1");
    CopyBoard::Close();
    Frame();
    PaintManager& paint = PaintManager::Instance();
    EXPECT_EQ(paint.StrokeColor(), paint.ColorOf(paint.BrushColorType()));
}

TEST_F(CopyBoardFixture, AFastStrokeIsThinnerThanASlowOne)
{
    OpenBoard();
    PaintManager& paint = PaintManager::Instance();
    const engine::Vector2 centre = CentreOn("Paper");
    // The last argument is the number of frames: 200 pixels in 200 frames here, against 200 in 5
    // below. The width is read after each stroke, because the next one overwrites the last stamp.
    Stroke(centre + engine::Vector2{-100, 150}, {200, 0}, 200);   // 1 px a frame
    const float slow = paint.LastStampRect().width;
    Stroke(centre + engine::Vector2{-100, 50}, {200, 0}, 5);      // 40 px a frame
    const float fast = paint.LastStampRect().width;
    // If the slow stamp is 32 wide, the fast one must stay below 22.4.
    EXPECT_LT(fast, slow * 0.7f) << "slow " << slow << ", fast " << fast;
    // The brush picture is 64 pixels wide, so a scale of 0.5 would give 32.
    EXPECT_NEAR(slow, paint.BrushScale() * 64, 0.5f) << "a slow stroke has the brush's full width";
}

// A pointer held still stamps once per update, which turns the stamp count into a count of
// updates. Five frames must add 5; a board hooked up twice would add 10, and one not hooked up at
// all 0.
TEST_F(CopyBoardFixture, TheFrameHubDrivesTheBoardOncePerFrameEvenWhenItIsMadeAnew)
{
    for (int round = 0; round < 2; ++round) {
        OpenBoard();
        const engine::Vector2 at = CentreOn("Paper");
        // The point is captured by value because the press runs later, inside the next frame.
        InNextFrame([at] { engine::InputFeed::PointerDown(at); });
        Frame();
        // Counted after the frame of the press, so that its stamp stays out of the difference.
        const int before = PaintManager::Instance().StampCount();
        Frames(5);
        EXPECT_EQ(PaintManager::Instance().StampCount() - before, 5) << "round " << round;
        InNextFrame([at] { engine::InputFeed::PointerUp(at); });
        Frame();
        CopyBoard::Close();
        Frame();
        // Throws the manager away, so the second round starts with a new one. A hook left over
        // from the first round, or one not made again, would show in that round's count.
        PaintManager::ResetForTests();
    }
}
