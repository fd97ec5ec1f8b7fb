// Saving the drawing board: a PNG of its own name in the persistent data
// folder that decodes to the stroke where it was drawn, the save key, and a
// save that cannot be written.
#include "app/paint/PaintBoardFixture.h"

#include "support/LogCapture.h"

#include "engine/render/ImageFile.h"

#include <filesystem>
#include <fstream>

// Draws in two frames, 120 pixels apart, so most of the line comes from the filling between the
// two points. The picture is then read back from the file, not from memory, which tests the
// written PNG as well.
TEST_F(PaintBoardFixture, ASavedPictureDecodesWithTheStrokesColourWhereItWasDrawn)
{
    board().SetBrushColorType(PaintManager::BrushColor::blue);
    HeldAt({40, 250});
    HeldAt({160, 250});
    PaintManager::SaveResult result = board().SaveImageFile();
    ASSERT_TRUE(result.saved);
    // The picture must lie directly in the data folder, not in a folder below it.
    EXPECT_EQ(std::filesystem::path(result.path).parent_path(), std::filesystem::path(folder.Path()));
    EXPECT_EQ(std::filesystem::path(result.path).extension(), ".png");

    auto decoded = engine::ImageFile::Load(result.path);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->Width(), Width);
    ASSERT_EQ(decoded->Height(), Height);
    // Both ends of the stroke and its middle.
    for (int x : {40, 100, 160}) {
        // The board counts y up and picture rows count down, so y 250 in a picture 300 high is row
        // 300 - 1 - 250 = 49.
        engine::Color c = decoded->GetPixel(x, Height - 1 - 250);
        EXPECT_NEAR(c.b, 1, 0.02f) << "x " << x;
        EXPECT_NEAR(c.r, 0, 0.02f) << "x " << x;
        EXPECT_NEAR(c.a, 1, 0.02f) << "x " << x;
    }
    EXPECT_EQ(decoded->GetPixel(100, Height - 1 - 100).a, 0) << "untouched paper stays clear";
}

// Two saves in direct succession with nothing drawn between them, so neither the time in seconds
// nor the content may be all that tells the names apart.
TEST_F(PaintBoardFixture, EverySaveGetsANameOfItsOwn)
{
    HeldAt({100, 100});
    PaintManager::SaveResult first = board().SaveImageFile();
    PaintManager::SaveResult second = board().SaveImageFile();
    ASSERT_TRUE(first.saved);
    ASSERT_TRUE(second.saved);
    EXPECT_NE(first.path, second.path);
    EXPECT_TRUE(std::filesystem::exists(first.path));
    EXPECT_TRUE(std::filesystem::exists(second.path));
}

TEST_F(PaintBoardFixture, TheSaveKeySavesTheStrokesOfTheSameFrame)
{
    // Written out instead of using HeldAt and SpacePressed, because each of those begins a frame
    // and updates the board itself. Press and key must reach one single update, which has to stamp
    // before it saves.
    engine::Input::BeginFrame();
    engine::Input::MoveMouse({70, 70});
    engine::Input::PressMouseButton(0);
    engine::Input::PressKey(engine::Key::Space);
    board().OnUpdaten();
    ASSERT_TRUE(board().LastSave().saved);
    auto decoded = engine::ImageFile::Load(board().LastSave().path);
    ASSERT_TRUE(decoded);
    EXPECT_GT(decoded->GetPixel(70, Height - 1 - 70).a, 0.95f);
}

TEST_F(PaintBoardFixture, ASaveThatCannotBeWrittenIsLoggedAndReported)
{
    // The data folder is a plain file, so nothing can be written below it.
    const std::string blocked = folder.Path() + "/not-a-folder";
    std::ofstream(blocked) << "x";
    engine::Paths::SetPersistentDataPath(blocked);
    // In place before the save so that its error is caught; with the echo off it stays out of the
    // test's output.
    LogCapture log(LogEcho::Off);
    HeldAt({100, 100});
    PaintManager::SaveResult result = board().SaveImageFile();
    EXPECT_FALSE(result.saved);
    EXPECT_FALSE(board().LastSave().saved);
    ASSERT_FALSE(log.Errors().empty());
    // The result carries the path of a failed save too, and the log has to name that same path.
    EXPECT_NE(log.Errors().back().find(result.path), std::string::npos) << log.Errors().back();
}
