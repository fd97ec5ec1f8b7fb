// The drawing board's strokes: stamps per frame and the gaps they fill, the
// stamp's size and place, the palette, a stroke through the corner, a board
// without a brush, a resized window, and clearing.
#include "app/paint/PaintBoardFixture.h"

#include "support/CaseNames.h"
#include "support/LogCapture.h"

#include "engine/platform/Screen.h"

#include <algorithm>

using engine::Vector2;

namespace {

// A press at one point followed by one frame at another, in screen pixels with y up.
struct MoveCase {
    std::string name;
    Vector2 from;
    Vector2 to;
    int stamps;   // made by the frame at `to`
};

class PaintMoves : public PaintBoardFixture, public ::testing::WithParamInterface<MoveCase> {};

} // namespace

// A frame stamps the new point, then fills the gap with one stamp per whole pixel once the pointer
// has moved more than one. So 10.5 pixels give 1 + 10, the 3-4-5 diagonal gives 1 + 5, and exactly
// one pixel gives just 1.
TEST_P(PaintMoves, StampTheNewPointAndOnePerPixelOfTravel)
{
    const MoveCase& c = GetParam();
    // Asserted, because the second count means nothing unless the stroke began here.
    ASSERT_EQ(StampsOfAFrameAt(c.from), 1) << "a stroke starts with one stamp";
    EXPECT_EQ(StampsOfAFrameAt(c.to), c.stamps);
}

// The two corner cases make (0, 0) an ordinary point: a board that took it for "no last point yet"
// would skip the filling and give 1 instead of 11.
INSTANTIATE_TEST_SUITE_P(
    Moves, PaintMoves,
    ::testing::Values(MoveCase{"StillPress", {50, 60}, {50, 60}, 1},
                      MoveCase{"HalfAPixel", {50, 60}, {50.5f, 60}, 1},
                      MoveCase{"ExactlyOnePixel", {50, 60}, {51, 60}, 1},
                      MoveCase{"TenAndAHalfPixels", {50, 60}, {60.5f, 60}, 1 + 10},
                      MoveCase{"ThreeFourFiveDiagonal", {50, 60}, {53, 64}, 1 + 5},
                      MoveCase{"OutOfTheCorner", {0, 0}, {10, 0}, 1 + 10},
                      MoveCase{"IntoTheCorner", {10, 0}, {0, 0}, 1 + 10}),
    CaseName());

TEST_F(PaintBoardFixture, AStillPressStampsOncePerFrameAtTheSamePoint)
{
    for (int frame = 0; frame < 4; ++frame)
        EXPECT_EQ(StampsOfAFrameAt({80, 90}), 1) << "frame " << frame;
    // The stamp is centred on the pointer, so its middle is its lower corner plus half its size:
    // with a width of 32, 64 + 16 = 80.
    const engine::RectArea stamp = board().LastStampRect();
    EXPECT_FLOAT_EQ(stamp.xMin + stamp.width / 2, 80);
    EXPECT_FLOAT_EQ(stamp.yMin + stamp.height / 2, 90);
}

// The ten filling stamps are numbered 0 to 9 from the old point, so they fall on 50, 51 and so on
// to 59. They come after the stamp on the new point, which is why the last stamp isn't at 60.5.
TEST_F(PaintBoardFixture, TheInterpolatedStampsStartOnTheOldPoint)
{
    HeldAt({50, 60});
    HeldAt({60.5f, 60});
    // The gap's last stamp is at 50 + 9/10.5 × 10.5 = 59; the one before lands on the new point.
    EXPECT_FLOAT_EQ(board().LastStampRect().xMin + board().LastStampRect().width / 2, 59);
}

TEST_F(PaintBoardFixture, ReleaseEndsTheStrokeSoTheNextPressStartsAfresh)
{
    HeldAt({20, 20});
    Released();
    // The two points are about 205.9 pixels apart, so a stroke that had gone on would have made
    // 206 stamps.
    EXPECT_EQ(StampsOfAFrameAt({120, 200}), 1) << "no line is drawn from the last stroke's end";
}

TEST_F(PaintBoardFixture, AHalfScaleStampOfASixtyFourPixelBrushCoversThirtyTwoPixels)
{
    ASSERT_EQ(board().Picture()->Width(), Width);
    ASSERT_FLOAT_EQ(board().BrushScale(), 0.5f);
    HeldAt({100, 150});
    // 64 × 0.5 = 32 pixels, 16 to each side of the pointer: 100 - 16 = 84 and 150 - 16 = 134.
    const engine::RectArea stamp = board().LastStampRect();
    EXPECT_FLOAT_EQ(stamp.width, 32);
    EXPECT_FLOAT_EQ(stamp.height, 32);
    EXPECT_FLOAT_EQ(stamp.xMin, 84);
    EXPECT_FLOAT_EQ(stamp.yMin, 134);
    EXPECT_GT(PictureAt(100, 150).a, 0.95f) << "solid in the middle";
    // The stamp reaches 16 pixels from its centre, so 17 is just outside it.
    EXPECT_EQ(PictureAt(100 + 17, 150).a, 0) << "nothing beyond the stamp's edge";
    EXPECT_EQ(PictureAt(100, 150 - 17).a, 0);
    // At 14 of 16 pixels the brush is already fading, while at 4 it is still near its solid
    // middle.
    EXPECT_LT(PictureAt(100 + 14, 150).a, PictureAt(100 + 4, 150).a) << "a soft rim";
}

namespace {

struct ColorCase {
    std::string name;
    PaintManager::BrushColor color;
    engine::Color expected;
};

class PaintColors : public PaintBoardFixture, public ::testing::WithParamInterface<ColorCase> {};

} // namespace

TEST_P(PaintColors, AStrokeTakesThePaletteColour)
{
    const ColorCase& c = GetParam();
    board().SetBrushColorType(c.color);
    EXPECT_EQ(board().ColorOf(c.color), c.expected);
    HeldAt({100, 150});
    // Read at the centre of the stamp, where the brush is solid; near the rim the alpha would be
    // lower.
    const engine::Color got = PictureAt(100, 150);
    EXPECT_NEAR(got.r, c.expected.r, 0.02f);
    EXPECT_NEAR(got.g, c.expected.g, 0.02f);
    EXPECT_NEAR(got.b, c.expected.b, 0.02f);
    EXPECT_NEAR(got.a, 1, 0.02f);
}

// The expected values are the palette's exact colours. Pictures keep less precision, so the drawn
// pixel is compared within 0.02, while ColorOf must match exactly.
INSTANTIATE_TEST_SUITE_P(
    Palette, PaintColors,
    ::testing::Values(ColorCase{"Red", PaintManager::BrushColor::red, {1, 0, 0, 1}},
                      ColorCase{"Green", PaintManager::BrushColor::green, {0, 1, 0, 1}},
                      ColorCase{"Blue", PaintManager::BrushColor::blue, {0, 0, 1, 1}},
                      ColorCase{"Pink", PaintManager::BrushColor::pink, {1, 0, 1, 1}},
                      ColorCase{"Yellow", PaintManager::BrushColor::yellow, {1, 235 / 255.0f, 4 / 255.0f, 1}},
                      ColorCase{"Gray", PaintManager::BrushColor::gray, {0.5f, 0.5f, 0.5f, 1}},
                      ColorCase{"Black", PaintManager::BrushColor::black, {0, 0, 0, 1}},
                      ColorCase{"White", PaintManager::BrushColor::white, {1, 1, 1, 1}}),
    CaseName());

TEST_F(PaintBoardFixture, AStrokeThroughTheCornerLeavesNoGap)
{
    HeldAt({0, 0});
    HeldAt({20, 0});
    // Row 2 lies well inside the brush's reach of 16. The stamps here hang partly over the
    // picture's edge, and the part inside must still be drawn.
    for (int x = 0; x <= 20; x += 4)
        EXPECT_GT(PictureAt(x, 2).a, 0.9f) << "at x " << x;
}

TEST_F(PaintBoardFixture, WithoutABrushNothingIsStampedAndTheLogSaysSoOnce)
{
    LogCapture log(LogEcho::Off);
    // Taken away after the fixture has set the board up, so everything but the brush is in order.
    board().SetBrushTexture(nullptr);
    HeldAt({50, 50});
    HeldAt({80, 50});
    HeldAt({80, 90});
    EXPECT_EQ(board().StampCount(), 0);
    EXPECT_EQ(board().Picture()->GetPixel(50, Height - 1 - 50).a, 0);
    auto messages = log.Messages();
    // Three held frames all try to stamp, but the message may appear once, or a long press would
    // flood the log.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("no brush") != std::string::npos; }),
              1);
}

TEST_F(PaintBoardFixture, AfterTheWindowIsResizedStrokesLandUnderThePointer)
{
    // The picture keeps its size; the screen doubles. The screen's centre is the picture's.
    engine::Screen::Set(Width * 2, Height * 2, 96);
    // The screen is now 400 × 600, so the pointer at (200, 300) is at its centre and must map to
    // (100, 150) in the picture, half of each coordinate.
    HeldAt({Width, Height});
    const engine::RectArea stamp = board().LastStampRect();
    EXPECT_FLOAT_EQ(stamp.xMin + stamp.width / 2, Width / 2);
    EXPECT_FLOAT_EQ(stamp.yMin + stamp.height / 2, Height / 2);
    EXPECT_GT(PictureAt(Width / 2, Height / 2).a, 0.95f);
}

TEST_F(PaintBoardFixture, ClearingWipesThePicture)
{
    HeldAt({100, 150});
    // Makes sure there is ink to wipe, so that the zero below means something.
    ASSERT_GT(PictureAt(100, 150).a, 0.95f);
    board().ClearPicture();
    EXPECT_EQ(PictureAt(100, 150).a, 0);
}

TEST_F(PaintBoardFixture, ABoardThatIsNotListeningIgnoresPressesAndTheSaveKey)
{
    // The fixture turns listening on in its set-up, so it has to be switched off here before the
    // first frame.
    board().SetListening(false);
    HeldAt({100, 150});
    SpacePressed();
    EXPECT_EQ(board().StampCount(), 0);
    EXPECT_FALSE(board().LastSave().saved);
    // An empty folder also rules out a file written without LastSave reporting it.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}
