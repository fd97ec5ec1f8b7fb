// Closing the window while the disk refuses the last strikes: the window
// stays with a last tip while the record is tried again once a second, and
// closes once it is stored or the tries are over; a second close, or a close
// with everything stored, closes at once.
#include "app/screens/main/MainScreenFixture.h"

#include "support/StoreObstacles.h"

#include "app/startup/UnstoredClose.h"

namespace {

class UnstoredCloseTest : public MainScreenFixture {
protected:
    void Strike()
    {
        Press();
        Seconds(MainPanel::SwingSeconds + 0.05);
    }
    // As the window's close button does, in a frame's events.
    void CloseTheWindow()
    {
        InNextFrame([] { engine::Application::RequestClose(); });
        Frame();
    }

    // The data folder is the fixture's own.
    StoreObstacles obstacles{folder.Path() + "/json/woodenfish.tavvel", folder.Path() + "/prefs.sqlite"};
};

} // namespace

TEST_F(UnstoredCloseTest, EverythingStoredClosesAtOnce)
{
    Strike();
    CloseTheWindow();
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(TipShown(), "");
}

TEST_F(UnstoredCloseTest, TheWindowStaysWithATipUntilATryStoresTheStrikes)
{
    Strike();
    ASSERT_TRUE(UserDataManager::Instance().Flush()); // the writer is done with its files
    obstacles.BlockBoth();
    Strike();
    CloseTheWindow();
    EXPECT_FALSE(engine::Application::QuitRequested()) << "the window stays while the strike is not stored";
    EXPECT_EQ(TipShown(), UnstoredClose::Tip);

    Seconds(UnstoredClose::TrySeconds + 0.05);
    EXPECT_FALSE(engine::Application::QuitRequested()) << "the disk still refuses";
    obstacles.UnblockBoth();
    Seconds(UnstoredClose::TrySeconds + 0.05);
    EXPECT_TRUE(engine::Application::QuitRequested()) << "closed once the try stored it";
    EXPECT_TRUE(UserDataManager::Instance().Flush());
}

TEST_F(UnstoredCloseTest, AfterTheLastTryTheWindowClosesAnyway)
{
    Strike();
    ASSERT_TRUE(UserDataManager::Instance().Flush()); // the writer is done with its files
    obstacles.BlockBoth();
    Strike();
    CloseTheWindow();
    Seconds(UnstoredClose::TrySeconds * (UnstoredClose::Tries - 1) + 0.05);
    EXPECT_FALSE(engine::Application::QuitRequested());
    Seconds(UnstoredClose::TrySeconds);
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_FALSE(UserDataManager::Instance().Flush()) << "what is lost is the exit's to say";
}

TEST_F(UnstoredCloseTest, ASecondCloseClosesAtOnce)
{
    obstacles.BlockBoth();
    Strike();
    CloseTheWindow();
    ASSERT_FALSE(engine::Application::QuitRequested());
    CloseTheWindow();
    EXPECT_TRUE(engine::Application::QuitRequested());
}
