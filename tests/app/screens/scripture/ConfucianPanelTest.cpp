/*
 * Plays, pauses and steps through scriptures on the scripture screen, and checks that its list,
 * player, reader and audio channel agree. Rows count from 0 and scripture ids from 1, so row 1 is
 * scripture 2. Recordings and texts arrive some time after a tap, so the tests wait with
 * UntilPlaying or RunUntil before reading them. Derived fixtures swap the song server or the table
 * by overriding a method. Tests of late answers stall the server, change the player's state and
 * then release the answer.
 */
#include "app/screens/scripture/ScriptureScreenFixture.h"

#include "app/paint/CopyBoard.h"
#include "engine/widgets/ScrollArea.h"

#include <filesystem>

namespace {

class ConfucianPanelTest : public ScriptureScreenFixture {};

TEST_F(ConfucianPanelTest, OpensOnTheListAndARowPlaysItsRecordingInThePlayer)
{
    OpenScripture();
    EXPECT_FALSE(PlayerShown());
    ASSERT_EQ(Rows().size(), ConfigData::Instance().ConfucianArr().size());
    EXPECT_EQ(Rows()[0]->Find("ConfucianName")->GetComponent<engine::Text>()->GetText(), ConfigData::Instance().GetConfucian(1)->name);
    TapRow(1);
    EXPECT_TRUE(PlayerShown());
    EXPECT_EQ(Name(), ConfigData::Instance().GetConfucian(2)->name);
    EXPECT_EQ(Title(), Name());
    ASSERT_TRUE(UntilPlaying(2));
    EXPECT_EQ(RowsMarkedPlaying(), (std::vector<bool>{false, true, false, false}));
    Seconds(2);
    EXPECT_EQ(FrameTime(), "00:00:02");
    EXPECT_EQ(TotalTime(), ConfucianPanel::GetTimeStr(Audio().ClipLength()));
    EXPECT_GT(Audio().ClipLength(), 60) << "a recording of one to three minutes";
    EXPECT_LT(Audio().ClipLength(), 180);
    EXPECT_GT(Progress(), 0);
    EXPECT_EQ(ReaderPieces(), ShippedPieces(2));
}

TEST_F(ConfucianPanelTest, TheLongTextIsReadInThreePieces)
{
    OpenScripture();
    TapRow(2, "PlayBtn");
    ASSERT_TRUE(RunUntil([] { return ReaderPieces().size() == 3; }));
    EXPECT_EQ(ReaderPieces(), ShippedPieces(3));
    // Each piece starts a new line, so the first one ends a paragraph: the
    // last line feed within its budget.
    const std::string first = ReaderPieces()[0];
    // The budget is counted in UTF-16 units, not in the bytes of the string, which are more for
    // Chinese text.
    EXPECT_LE(TextPieces::Utf16Length(first), ConfucianPanel::MaxText);
    EXPECT_EQ(first.back(), '\n');
    const std::string rest = ReaderPieces()[1];
    const std::size_t nextLineFeed = rest.find('\n');
    ASSERT_NE(nextLineFeed, std::string::npos);
    // Shows that the first piece could not have been longer. With a budget of 100, say, a first
    // piece of 90 is right only if the next paragraph needs more than 10.
    EXPECT_GT(TextPieces::Utf16Length(first + rest.substr(0, nextLineFeed + 1)), ConfucianPanel::MaxText)
        << "the next paragraph end was within the budget";
}

// The row and the id differ by one: row 3 is scripture 4, the last, and row 0 is scripture 1.
struct EndCase {
    const char* name;
    int row;          // 0 first
    const char* step;
    int stays;
};

class ConfucianPanelEnds : public ConfucianPanelTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ConfucianPanelEnds, StepPastAnEndKeepsTheScriptureAndItsRecording)
{
    OpenScripture();
    TapRow(GetParam().row);
    ASSERT_TRUE(UntilPlaying(GetParam().stays));
    Seconds(1.5);
    TapControl(GetParam().step);
    EXPECT_EQ(Scripture()->ConfucianId(), GetParam().stays);
    Seconds(0.6);
    // 1.5 and 0.6 seconds make 2.1, shown as 00:00:02. A restart at the step would have played for
    // 0.6 seconds and shown 00:00:00.
    EXPECT_EQ(FrameTime(), "00:00:02") << "the recording went on, not restarted";
}

INSTANTIATE_TEST_SUITE_P(Steps, ConfucianPanelEnds,
                         ::testing::Values(EndCase{"NextOnTheLast", 3, "NextBtn", 4}, EndCase{"PreviousOnTheFirst", 0, "PreBtn", 1}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(ConfucianPanelTest, PauseThenPlayStartsFromTheBeginning)
{
    OpenScripture();
    TapRow(0);
    ASSERT_TRUE(UntilPlaying(1));
    Seconds(3);
    TapControl("PauseBtn");
    EXPECT_FALSE(Audio().IsAudioPlaying());
    EXPECT_EQ(RowsMarkedPlaying(), (std::vector<bool>(4, false)));
    TapControl("PlayBtn");
    EXPECT_TRUE(Audio().IsAudioPlaying());
    // Three seconds had been played before the pause, so going on from there would show 00:00:03.
    EXPECT_EQ(FrameTime(), "00:00:00");
}

TEST_F(ConfucianPanelTest, ReopeningShowsTheListAndTheRecordingGoesOn)
{
    OpenScripture();
    TapRow(0);
    ASSERT_TRUE(UntilPlaying(1));
    Tap("CloseBtn");
    Seconds(1);
    EXPECT_TRUE(Audio().IsAudioPlaying());
    OpenScripture();
    EXPECT_FALSE(PlayerShown());
    EXPECT_TRUE(Audio().IsAudioPlaying());
    // The second played while the screen was closed still counts, so opening the screen again
    // neither stopped nor restarted the recording.
    EXPECT_GE(Audio().PlayingTime(), 1);
}

TEST_F(ConfucianPanelTest, BackHidesThePlayerAndTheRecordingGoesOn)
{
    OpenScripture();
    TapRow(0);
    ASSERT_TRUE(UntilPlaying(1));
    Tap("ConfucianBG/BackBtn");
    EXPECT_FALSE(PlayerShown());
    EXPECT_TRUE(Audio().IsAudioPlaying());
}

TEST_F(ConfucianPanelTest, AStepWhilePlayingStartsTheNextRecording)
{
    OpenScripture();
    TapRow(0);
    ASSERT_TRUE(UntilPlaying(1));
    // A step keeps the player's state: while playing it starts the new scripture's recording, and
    // while paused, as in the next test, it just changes the selection.
    TapControl("NextBtn");
    EXPECT_EQ(Name(), ConfigData::Instance().GetConfucian(2)->name);
    ASSERT_TRUE(UntilPlaying(2));
    EXPECT_EQ(RowsMarkedPlaying(), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(Shown("ConfucianBG/Controls/PauseBtn"));
}

TEST_F(ConfucianPanelTest, AStepWhilePausedOnlyChangesTheSelection)
{
    OpenScripture();
    TapRow(0, "PlayBtn");
    ASSERT_TRUE(UntilPlaying(1));
    TapControl("PauseBtn");
    TapControl("NextBtn");
    Seconds(0.5);
    EXPECT_EQ(Scripture()->ConfucianId(), 2);
    EXPECT_EQ(Name(), ConfigData::Instance().GetConfucian(2)->name);
    EXPECT_FALSE(Audio().IsAudioPlaying());
    EXPECT_EQ(Audio().LastAudioID, 1) << "nothing was fetched for the new selection";
    EXPECT_EQ(RowsMarkedPlaying(), (std::vector<bool>(4, false))) << "the rows follow the paused player";
    EXPECT_TRUE(Shown("ConfucianBG/Controls/PlayBtn"));
    EXPECT_EQ(FrameTime(), "00:00:00");
    EXPECT_EQ(ReaderPieces(), ShippedPieces(2));
}

TEST_F(ConfucianPanelTest, TheChannelFollowsTheLoopSwitchAfterEveryStart)
{
    OpenScripture();
    TapRow(0);
    ASSERT_TRUE(UntilPlaying(1));
    // The button on show names what a tap would do: LoopPlayBtn is there while looping is off and
    // turns it on, and LoopBtn turns it off again.
    EXPECT_TRUE(Shown("ConfucianBG/Controls/LoopPlayBtn"));
    EXPECT_FALSE(Channel()->Loop()) << "the switch offers looping, so the channel does not loop";
    TapControl("LoopPlayBtn");
    EXPECT_TRUE(Channel()->Loop());
    TapControl("NextBtn");
    ASSERT_TRUE(UntilPlaying(2));
    // A new recording has started on the channel since the switch was tapped, and the loop setting
    // must have been applied to it as well.
    EXPECT_TRUE(Channel()->Loop());
    TapControl("LoopBtn");
    TapControl("PauseBtn");
    TapControl("PlayBtn"); // a restart of the song on the channel
    EXPECT_FALSE(Channel()->Loop());
    EXPECT_TRUE(Shown("ConfucianBG/Controls/LoopPlayBtn"));
}

TEST_F(ConfucianPanelTest, OldPiecesLeaveTheReaderAtOnce)
{
    OpenScripture();
    TapRow(2, "PauseBtn");
    ASSERT_TRUE(RunUntil([] { return ReaderPieces().size() == 3; }));
    TapControl("PreBtn");
    // Scripture 3 fills three pieces and scripture 2 just one, so a leftover piece would make the
    // lists differ.
    ASSERT_TRUE(RunUntil([] { return ReaderPieces() == ShippedPieces(2); }));
    EXPECT_EQ(ReaderPieces().size(), 1u) << "the three old pieces are off while they wait to go";
}

TEST_F(ConfucianPanelTest, ATextForAnEarlierChoiceIsDropped)
{
    OpenScripture();
    TapRow(0, "PauseBtn");
    ASSERT_TRUE(RunUntil([] { return !ReaderPieces().empty(); }));
    // Two steps before either text arrives: the later answer is the one kept.
    Scripture()->OnHandleNextBtn();
    // Called directly, straight after the first step, so that both texts are still on their way.
    // The id goes from 1 through 2 to 3, and the text of 2 must not end up in the reader.
    Scripture()->OnHandleNextBtn();
    Seconds(0.5);
    EXPECT_EQ(Scripture()->ConfucianId(), 3);
    EXPECT_EQ(ReaderPieces(), ShippedPieces(3));
}

TEST_F(ConfucianPanelTest, TheRemoteScriptureComesThroughTheShippedServerAndIsCached)
{
    // The test needs a scripture that isn't stored locally; otherwise nothing would be fetched or
    // cached.
    ASSERT_FALSE(ConfigData::Instance().IsInlocal(4));
    OpenScripture();
    TapRow(3);
    ASSERT_TRUE(UntilPlaying(4));
    EXPECT_EQ(ReadFileBytes(CachedSong(4)), ShippedServerRecording(4));
}

// The song server is the loopback HTTPS server.
class ConfucianPanelHttps : public ConfucianPanelTest {
protected:
    bool UsesHttpsServer() const override { return true; }
};

TEST_F(ConfucianPanelHttps, TheRemoteScriptureIsFetchedOverHttpsAndCached)
{
    server.Serve("/woodenfish/4.mp3", ShippedServerRecording(4));
    OpenScripture();
    TapRow(3);
    ASSERT_TRUE(UntilPlaying(4));
    EXPECT_EQ(ReadFileBytes(CachedSong(4)), ShippedServerRecording(4));
    // Playing once must fetch once; a second request would mean that the recording was downloaded
    // again.
    EXPECT_EQ(server.Requests("/woodenfish/4.mp3"), 1);
}

TEST_F(ConfucianPanelHttps, ProgressStaysEmptyWhileTheRecordingIsFetched)
{
    server.Serve("/woodenfish/4.mp3", ShippedServerRecording(4));
    server.Stall("/woodenfish/4.mp3");
    OpenScripture();
    TapRow(3);
    Seconds(0.5);
    // Until the recording arrives its length is 0, and played time divided by length has no value.
    // Progress and total time must read as empty.
    EXPECT_EQ(Audio().ClipLength(), 0);
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(TotalTime(), "00:00:00");
    server.ReleaseStalled();
    ASSERT_TRUE(UntilPlaying(4));
    Seconds(1);
    EXPECT_GT(Progress(), 0);
    EXPECT_LT(Progress(), 1);
}

TEST_F(ConfucianPanelHttps, ASlowRecordingForAnEarlierChoiceDoesNotTakeTheChannel)
{
    server.Serve("/woodenfish/4.mp3", ShippedServerRecording(4));
    server.Stall("/woodenfish/4.mp3");
    OpenScripture();
    TapRow(3);
    TapControl("PreBtn");
    ASSERT_TRUE(UntilPlaying(3));
    server.ReleaseStalled();
    // The cached file is the sign that the late answer has come in. The half second after it gives
    // the screen time to act on that answer, which it must not do, since scripture 3 is playing by
    // then.
    ASSERT_TRUE(RunUntil([this] { return std::filesystem::exists(CachedSong(4)); }, WallClock{}));
    Seconds(0.5);
    EXPECT_EQ(Audio().LastAudioID, 3);
    EXPECT_EQ(Scripture()->ConfucianId(), 3);
    EXPECT_TRUE(Audio().IsAudioPlaying());
}

TEST_F(ConfucianPanelHttps, ARecordingThatArrivesWhilePausedIsReadyButSilent)
{
    server.Serve("/woodenfish/4.mp3", ShippedServerRecording(4));
    server.Stall("/woodenfish/4.mp3");
    OpenScripture();
    TapRow(3);
    TapControl("PauseBtn");
    server.ReleaseStalled();
    // The id changes once the recording is on the channel, even though it stays silent. Play can
    // then start it at once, with no wait before the check below.
    ASSERT_TRUE(RunUntil([] { return Audio().LastAudioID == 4; }, WallClock{}));
    Seconds(0.5);
    EXPECT_FALSE(Audio().IsAudioPlaying());
    EXPECT_EQ(FrameTime(), "00:00:00");
    TapControl("PlayBtn");
    EXPECT_TRUE(Audio().IsAudioPlaying());
}

TEST_F(ConfucianPanelHttps, AMissingRecordingShowsItsStatusAsATip)
{
    OpenScripture();
    TapRow(3);
    ASSERT_TRUE(RunUntil([] { return !TipShown().empty(); }, WallClock{}));
    // Nothing is served under this address, so the server answers 404 and the tip gives the status
    // with the full address.
    EXPECT_EQ(TipShown(), "HTTP status 404: " + server.Url("/woodenfish/4.mp3"));
    // An error answer must not leave a file that could later be taken for the recording.
    EXPECT_FALSE(std::filesystem::exists(CachedSong(4)));
}

// A table whose fifth scripture has no text.
class ConfucianPanelTextless : public ConfucianPanelTest {
protected:
    // Ids 1 to 4 still have their texts, so scripture 4 can be read first and the step to 5 then
    // meets the missing one.
    std::optional<std::vector<ConfucianConfig>> ConfucianRows() const override
    {
        std::vector<ConfucianConfig> rows;
        for (int id = 1; id <= 5; ++id)
            rows.push_back(ConfucianConfig{{}, id, "经文" + std::to_string(id), "p", 1});
        return rows;
    }
};

TEST_F(ConfucianPanelTextless, ATextThatCannotBeReadClearsTheReaderAndSaysSo)
{
    OpenScripture();
    TapRow(3, "PauseBtn");
    ASSERT_TRUE(RunUntil([] { return ReaderPieces() == ShippedPieces(4); }));
    TapControl("NextBtn");
    EXPECT_EQ(Name(), "经文5");
    // The notice must be the reader's one and only piece, so the old text has to be gone and not
    // merely followed by it.
    EXPECT_TRUE(RunUntil([] { return ReaderPieces() == std::vector<std::string>{ConfucianPanel::UnreadableText}; }))
        << "the text of scripture 4 stays under the title of 5";
}

class ConfucianPanelEmpty : public ConfucianPanelTest {
protected:
    std::optional<std::vector<ConfucianConfig>> ConfucianRows() const override { return std::vector<ConfucianConfig>{}; }
};

TEST_F(ConfucianPanelEmpty, AnEmptyTableShowsAnEmptyList)
{
    OpenScripture();
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(PlayerShown());
    // An empty list has no row to tap, so the handlers are called directly. None of them may reach
    // into the table or open the player, whatever id is passed.
    Scripture()->OnHandleNextBtn();
    Scripture()->OnHandlePlayBtn();
    Scripture()->OnHandleBtnClick(7, 0);
    Frames(3);
    EXPECT_FALSE(Audio().IsAudioPlaying());
    EXPECT_FALSE(PlayerShown());
}

TEST_F(ConfucianPanelTest, AnIdOutsideTheTableIsBroughtIntoIt)
{
    OpenScripture();
    Scripture()->OnHandleBtnClick(99, 1);
    // The table has four rows, so 99 comes down to 4 and -3 comes up to 1.
    EXPECT_EQ(Scripture()->ConfucianId(), 4);
    Scripture()->OnHandleBtnClick(-3, 1);
    EXPECT_EQ(Scripture()->ConfucianId(), 1);
}

} // namespace

// The copying board opens from the reader over the piece in its view.
TEST_F(ConfucianPanelTest, TheCopyButtonOpensTheBoardOverThePieceInView)
{
    OpenScripture();
    TapRow(2, "PlayBtn");
    ASSERT_TRUE(RunUntil([] { return ReaderPieces().size() == 3; }));
    Tap("ConfucianBG/CopyBtn");
    ASSERT_TRUE(CopyBoard::IsOpen());
    // Gives a readable marker when the board or its text is absent, so the comparison fails with a
    // message instead of following a null pointer.
    auto boardPiece = [] {
        engine::SceneObject* piece = engine::Scene::Find(std::string(CopyBoard::LayerPath) + "/CopyBoard/Paper/Piece");
        auto* text = piece ? piece->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string("<no piece on the board>");
    };
    EXPECT_EQ(boardPiece(), ReaderPieces()[0]);

    CopyBoard::Close();
    // Lets a frame pass after closing, before the reader is scrolled and the board is opened
    // again.
    Frame();
    auto* reader = ScriptureFind("ConfucianBG/Scroll/Reader")->GetComponent<engine::ScrollArea>();
    // Halfway down a text of three pieces lies the second, so the board must follow the scroll
    // position and not take the first piece each time.
    reader->SetVerticalNormalizedPosition(0.5f);
    Frame();
    Tap("ConfucianBG/CopyBtn");
    ASSERT_TRUE(CopyBoard::IsOpen());
    EXPECT_EQ(boardPiece(), ReaderPieces()[1]) << "the middle of the long text is its second piece";
}
