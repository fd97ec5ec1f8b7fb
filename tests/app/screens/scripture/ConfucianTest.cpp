/*
 * Drives the scripture screen by taps, direct calls and pointer events, and checks what it shows
 * against the config table, the shipped texts and the audio manager. A fixture's overrides settle
 * the table, the texts and the song server before the app boots; a test then opens the screen,
 * picks a row and waits for a recording or a text before reading on. The screen has to be open
 * first, because the readers look their objects up beneath the open panel. Recordings and texts
 * may arrive frames later, so the tests wait on a condition where arrival matters, and let a fixed
 * time pass where they must show that nothing further happens.
 */
#include "app/screens/scripture/ScriptureScreenFixture.h"

#include "app/paint/CopyBoard.h"
#include "app/resources/AssetBundleManager.h"
#include "engine/widgets/ScrollArea.h"

#include <algorithm>
#include <cctype>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

class ConfucianPanelTest : public ScriptureScreenFixture {
protected:
    // What RowsMarkedPlaying() shows when only the row `playing` (0 first) plays; -1: none.
    static std::vector<bool> OnlyRowPlaying(int playing)
    {
        // Sized from the rows on screen, so the list has to be open when this is called. With
        // eight rows, a `playing` of 1 gives true in the second place only; a row past the end
        // throws from at() instead of writing outside the vector.
        std::vector<bool> marked(Rows().size(), false);
        if (playing >= 0)
            marked.at(std::size_t(playing)) = true;
        return marked;
    }
};

TEST_F(ConfucianPanelTest, OpensOnTheListAndARowPlaysItsRecordingInThePlayer)
{
    OpenScripture();
    EXPECT_FALSE(PlayerShown());
    ASSERT_EQ(Rows().size(), ConfigData::Instance().ConfucianArr().size());
    EXPECT_EQ(Rows()[0]->Find("ConfucianName")->GetComponent<engine::Text>()->GetText(), ConfigData::Instance().GetConfucian(1)->name);
    // Rows count from 0 and scripture ids from 1, so row 1 is scripture 2 in the checks that
    // follow.
    TapRow(1);
    EXPECT_TRUE(PlayerShown());
    EXPECT_EQ(Name(), ConfigData::Instance().GetConfucian(2)->name);
    EXPECT_EQ(Title(), Name());
    // Needs both the right id and a sounding channel. It is an ASSERT because the times, length
    // and progress below mean nothing without a playing clip.
    ASSERT_TRUE(UntilPlaying(2));
    EXPECT_EQ(RowsMarkedPlaying(), OnlyRowPlaying(1));
    Seconds(2);
    EXPECT_EQ(FrameTime(), "00:00:02");
    EXPECT_EQ(TotalTime(), ConfucianPanel::GetTimeStr(Audio().ClipLength()));
    EXPECT_GT(Audio().ClipLength(), 60) << "a recording of one to three minutes";
    EXPECT_LT(Audio().ClipLength(), 180);
    EXPECT_GT(Progress(), 0);
    EXPECT_EQ(ReaderPieces(), ShippedPieces(2));
}

// The shipped texts are all under one piece, so the long one is made here:
// the five parts of 山居四时长行 (3, 5-8) as the third scripture's text, 1,435 characters.
class ConfucianPanelLongText : public ConfucianPanelTest {
protected:
    // Replaces the text of scripture 3 in this test's own installation folder. It has to happen
    // before boot, so that the app finds the long text from its first read.
    void BeforeBoot() override
    {
        // The base builds the install folder and links Book into it; without that there is no link
        // to resolve or replace below.
        ConfucianPanelTest::BeforeBoot();
        namespace fs = std::filesystem;
        const fs::path book = fs::path(folder.Path()) / "install" / "Book";
        // Resolved while the link still exists; after the removal the path would lead nowhere.
        const fs::path shipped = fs::canonical(book);
        // Removes the link only, not the folder it points to. A real copy takes its place, since
        // writing 3.txt through the link would change the shipped text itself.
        fs::remove(book);
        fs::copy(shipped, book);
        for (int id : {3, 5, 6, 7, 8}) {
            std::ifstream part(shipped / (std::to_string(id) + ".txt"));
            // The added line feed keeps the last line of one part from running into the first line
            // of the next, and ends the whole text with a line feed.
            longText += std::string((std::istreambuf_iterator<char>(part)), std::istreambuf_iterator<char>()) + "\n";
        }
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the app boots.
        std::ofstream(book / "3.txt", std::ios::trunc) << longText;
    }
    // The same text as in 3.txt, kept so that a test can cut it and compare the result with the
    // reader's pieces.
    std::string longText;
};

TEST_F(ConfucianPanelLongText, TheLongTextIsReadInThreePieces)
{
    OpenScripture();
    TapRow(2, "PlayBtn");
    ASSERT_TRUE(RunUntil([] { return ReaderPieces().size() == 3; }));
    EXPECT_EQ(ReaderPieces(), TextPieces::Cut(longText, ConfucianPanel::MaxText));
    // Each piece starts a new line, so the first one ends a paragraph: the
    // last line feed within its budget.
    const std::string first = ReaderPieces()[0];
    // The budget counts UTF-16 units, not bytes: 山 and a line feed are two units but four bytes in
    // UTF-8, so first.size() would measure too much.
    EXPECT_LE(TextPieces::Utf16Length(first), ConfucianPanel::MaxText);
    EXPECT_EQ(first.back(), '\n');
    const std::string rest = ReaderPieces()[1];
    const std::size_t nextLineFeed = rest.find('\n');
    ASSERT_NE(nextLineFeed, std::string::npos);
    // Shows that the first piece was cut as late as possible: with the next paragraph added, up to
    // and including its line feed, it would exceed the budget.
    EXPECT_GT(TextPieces::Utf16Length(first + rest.substr(0, nextLineFeed + 1)), ConfucianPanel::MaxText)
        << "the next paragraph end was within the budget";
}

struct EndCase {
    const char* name;
    int row;          // 0 first
    const char* step;
    // The scripture id expected before and after the step. Ids count from 1, so row 7 goes with 8
    // and row 0 with 1.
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
    // 1.5 s before the tap and 0.6 s after it make about 2.1 s, which reads as 2. A restart at the
    // tap would leave only about 0.6 s on the clock.
    Seconds(0.6);
    EXPECT_EQ(FrameTime(), "00:00:02") << "the recording went on, not restarted";
}

// The first case relies on the shipped table ending at scripture 8. The lambda turns each case's
// name into the test's suffix, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Steps, ConfucianPanelEnds,
                         ::testing::Values(EndCase{"NextOnTheLast", 7, "NextBtn", 8}, EndCase{"PreviousOnTheFirst", 0, "PreBtn", 1}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// Pause, then play (the player's ▶, the row's ▶ or the row itself): the
// recitation goes on where it stopped.
struct ResumeCase {
    const char* name;
    const char* control;   // a control of the player, or empty for the row
    const char* rowPart;   // the part of the row tapped, when no control
};

class ConfucianResume : public ConfucianPanelTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ConfucianResume, PlayAfterAPauseGoesOnWhereItStopped)
{
    OpenScripture();
    TapRow(0);
    ASSERT_TRUE(UntilPlaying(1));
    // Waits for the label to turn to 3 instead of running a fixed time, so the pause falls early
    // in that second. One more second after resuming then reads 4.
    ASSERT_TRUE(RunUntil([] { return FrameTime() == "00:00:03"; }, WallClock{}));
    TapControl("PauseBtn");
    EXPECT_FALSE(Audio().IsAudioPlaying());
    EXPECT_EQ(RowsMarkedPlaying(), OnlyRowPlaying(-1));
    Seconds(2);
    EXPECT_EQ(FrameTime(), "00:00:03") << "paused";
    if (*GetParam().control) {
        TapControl(GetParam().control);
    } else {
        Tap("ConfucianBG/BackBtn");
        // TapRow reaches only a child of the row, while one case presses the row object itself, so
        // the press is made directly.
        PressObject(std::string(GetParam().rowPart).empty() ? Rows().at(0) : Rows().at(0)->Find(GetParam().rowPart), "row");
    }
    EXPECT_TRUE(Audio().IsAudioPlaying());
    // Read before more time is run: the two seconds spent paused must not have been added.
    EXPECT_EQ(FrameTime(), "00:00:03");
    Seconds(1);
    EXPECT_EQ(FrameTime(), "00:00:04");
    EXPECT_EQ(RowsMarkedPlaying(), OnlyRowPlaying(0));
}

INSTANTIATE_TEST_SUITE_P(Ways, ConfucianResume,
                         ::testing::Values(ResumeCase{"PlayersPlayButton", "PlayBtn", ""},
                                           ResumeCase{"RowsPlayButton", "", "PlayBtn"},
                                           ResumeCase{"RowsName", "", "ConfucianName"},
                                           ResumeCase{"RowItself", "", ""}),
                         [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

TEST_F(ConfucianPanelTest, ATapOnAnotherRowStartsItsRecordingFromTheStart)
{
    OpenScripture();
    TapRow(0);
    ASSERT_TRUE(UntilPlaying(1));
    Tap("ConfucianBG/BackBtn");
    PressObject(Rows().at(1)->Find("ConfucianName"), "row 2");
    ASSERT_TRUE(UntilPlaying(2));
    EXPECT_TRUE(PlayerShown());
    EXPECT_EQ(RowsMarkedPlaying(), OnlyRowPlaying(1));
    EXPECT_LT(Audio().PlayingTime(), 0.5f);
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
    // At least the second run after closing has been played. A recording restarted by reopening
    // would stand near zero.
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
    TapControl("NextBtn");
    EXPECT_EQ(Name(), ConfigData::Instance().GetConfucian(2)->name);
    ASSERT_TRUE(UntilPlaying(2));
    EXPECT_EQ(RowsMarkedPlaying(), OnlyRowPlaying(1));
    EXPECT_TRUE(Shown("ConfucianBG/Controls/PauseBtn"));
}

TEST_F(ConfucianPanelTest, AStepWhilePausedOnlyChangesTheSelection)
{
    OpenScripture();
    TapRow(0, "PlayBtn");
    ASSERT_TRUE(UntilPlaying(1));
    TapControl("PauseBtn");
    TapControl("NextBtn");
    // Leaves time for a recording to be fetched and started by mistake; without it the checks
    // below could pass too early.
    Seconds(0.5);
    EXPECT_EQ(Scripture()->ConfucianId(), 2);
    EXPECT_EQ(Name(), ConfigData::Instance().GetConfucian(2)->name);
    EXPECT_FALSE(Audio().IsAudioPlaying());
    EXPECT_EQ(Audio().LastAudioID, 1) << "nothing was fetched for the new selection";
    EXPECT_EQ(RowsMarkedPlaying(), OnlyRowPlaying(-1)) << "the rows follow the paused player";
    EXPECT_TRUE(Shown("ConfucianBG/Controls/PlayBtn"));
    // The player's time belongs to the new selection and is back at zero, although the last
    // recording put on the channel is still that of scripture 1.
    EXPECT_EQ(FrameTime(), "00:00:00");
    EXPECT_EQ(ReaderPieces(), ShippedPieces(2));
}

TEST_F(ConfucianPanelTest, TheChannelFollowsTheLoopSwitchAfterEveryStart)
{
    OpenScripture();
    TapRow(0);
    ASSERT_TRUE(UntilPlaying(1));
    // LoopPlayBtn is the button on show while looping is off, and tapping it turns looping on;
    // LoopBtn is the one tapped to turn it off again.
    EXPECT_TRUE(Shown("ConfucianBG/Controls/LoopPlayBtn"));
    EXPECT_FALSE(Channel()->Loop()) << "the switch offers looping, so the channel does not loop";
    TapControl("LoopPlayBtn");
    EXPECT_TRUE(Channel()->Loop());
    TapControl("NextBtn");
    ASSERT_TRUE(UntilPlaying(2));
    EXPECT_TRUE(Channel()->Loop());
    // Looping is switched off before the pause, so the play that follows has to start the channel
    // with the new setting and not the one it last played with.
    TapControl("LoopBtn");
    TapControl("PauseBtn");
    TapControl("PlayBtn"); // a restart of the song on the channel
    EXPECT_FALSE(Channel()->Loop());
    EXPECT_TRUE(Shown("ConfucianBG/Controls/LoopPlayBtn"));
}

TEST_F(ConfucianPanelLongText, OldPiecesLeaveTheReaderAtOnce)
{
    OpenScripture();
    TapRow(2, "PauseBtn");
    ASSERT_TRUE(RunUntil([] { return ReaderPieces().size() == 3; }));
    TapControl("PreBtn");
    // ReaderPieces() counts active children only, so pieces switched off but not yet removed do
    // not appear. Scripture 2 keeps its shipped text in this fixture, which is why ShippedPieces()
    // applies.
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
    // Called on the panel directly, with no frames run by the test between the two steps, so the
    // selection goes from 1 through 2 to 3 with both texts still to come.
    Scripture()->OnHandleNextBtn();
    // Gives a late text for scripture 2 the time to arrive and replace that of 3. Waiting only
    // until 3 appears could end before that.
    Seconds(0.5);
    EXPECT_EQ(Scripture()->ConfucianId(), 3);
    EXPECT_EQ(ReaderPieces(), ShippedPieces(3));
}

TEST_F(ConfucianPanelTest, TheRemoteScriptureComesThroughTheShippedServerAndIsCached)
{
    // The precondition of the test: were scripture 4 local, it could play without the server and
    // nothing would be shown about fetching or caching.
    ASSERT_FALSE(ConfigData::Instance().IsInlocal(4));
    OpenScripture();
    TapRow(3);
    ASSERT_TRUE(UntilPlaying(4));
    EXPECT_EQ(ReadFileBytes(CachedSong(4)), ShippedServerRecording(4));
}

// The song server is the loopback HTTPS server.
class ConfucianPanelHttps : public ConfucianPanelTest {
protected:
    // ChangeSettings() in the base fixture asks this and, when true, sets server_base_url to the
    // loopback server's address.
    bool UsesHttpsServer() const override { return true; }
};

TEST_F(ConfucianPanelHttps, TheRemoteScriptureIsFetchedOverHttpsAndCached)
{
    server.Serve("/woodenfish/4.mp3", ShippedServerRecording(4));
    OpenScripture();
    TapRow(3);
    ASSERT_TRUE(UntilPlaying(4));
    EXPECT_EQ(ReadFileBytes(CachedSong(4)), ShippedServerRecording(4));
    // One request for the whole run: neither the fetch nor the start of playing asked for the
    // recording again.
    EXPECT_EQ(server.Requests("/woodenfish/4.mp3"), 1);
}

TEST_F(ConfucianPanelHttps, ProgressStaysEmptyWhileTheRecordingIsFetched)
{
    server.Serve("/woodenfish/4.mp3", ShippedServerRecording(4));
    // Holds the answer back until ReleaseStalled(), so the state during the fetch lasts long
    // enough to be checked.
    server.Stall("/woodenfish/4.mp3");
    OpenScripture();
    TapRow(3);
    Seconds(0.5);
    EXPECT_EQ(Audio().ClipLength(), 0);
    // The clip length is still 0 here, so a plain division of position by length would give NaN
    // and fail this comparison.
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
    // The file in the cache shows that the late recording for 4 has arrived. The half second after
    // it is the chance for that recording to take the channel from 3.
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
    // Waits on the id alone. UntilPlaying(4) also demands sound, which must not come while the
    // player is paused.
    ASSERT_TRUE(RunUntil([] { return Audio().LastAudioID == 4; }, WallClock{}));
    Seconds(0.5);
    EXPECT_FALSE(Audio().IsAudioPlaying());
    EXPECT_EQ(FrameTime(), "00:00:00");
    TapControl("PlayBtn");
    EXPECT_TRUE(Audio().IsAudioPlaying());
}

// A recording that cannot be had: the player says it is not playing, nothing
// sounds on under the new title, and the tip is the app's own sentence.
TEST_F(ConfucianPanelHttps, AMissingRecordingLeavesThePlayerStoppedAndSaysSoInAShortTip)
{
    OpenScripture();
    // Scripture 1 is playing first, so that there is an earlier recording to be stopped when the
    // one for 4 fails.
    TapRow(0);
    ASSERT_TRUE(UntilPlaying(1));
    Tap("ConfucianBG/BackBtn");
    // Nothing was given to the server for 4.mp3, so the request ends in the 404 looked for in the
    // log below.
    TapRow(3);
    ASSERT_TRUE(RunUntil([] { return !TipShown().empty(); }, WallClock{}));
    const std::string tip = TipShown();
    EXPECT_EQ(tip, AssetBundleManager::SongFailedTip);
    // The cast matters because the bytes of UTF-8 text can be negative as char, and std::isalpha
    // is undefined for negative values other than EOF.
    EXPECT_FALSE(std::any_of(tip.begin(), tip.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '/'; }))
        << "no platform text, no path: " << tip;
    const auto errors = log.Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
        return e.find("HTTP status 404: " + server.Url("/woodenfish/4.mp3")) != std::string::npos;
    })) << "the details are in the log";
    EXPECT_FALSE(Audio().IsAudioPlaying()) << "the earlier recording stopped";
    EXPECT_TRUE(Shown("ConfucianBG/Controls/PlayBtn"));
    EXPECT_FALSE(Shown("ConfucianBG/Controls/PauseBtn"));
    EXPECT_EQ(RowsMarkedPlaying(), OnlyRowPlaying(-1));
    // Time still moving from the earlier recording would show in the label or the bar after two
    // seconds.
    Seconds(2);
    EXPECT_EQ(FrameTime(), "00:00:00");
    EXPECT_EQ(Progress(), 0);
    // A failed fetch must leave no file behind under the song's name in the cache.
    EXPECT_FALSE(std::filesystem::exists(CachedSong(4)));
}

// A table whose fifth scripture has no text.
class ConfucianPanelTextless : public ConfucianPanelTest {
protected:
    std::optional<std::vector<ConfucianConfig>> ConfucianRows() const override
    {
        std::vector<ConfucianConfig> rows;
        // One more than the shipped texts: the last has none.
        for (int id = 1; id <= 9; ++id)
            rows.push_back(ConfucianConfig{{}, id, "经文" + std::to_string(id), "p", 1});
        return rows;
    }
};

TEST_F(ConfucianPanelTextless, ATextThatCannotBeReadClearsTheReaderAndSaysSo)
{
    OpenScripture();
    // Row 7 is scripture 8, the last with a text, so a single step leads to 9. Its text is awaited
    // first, so that there is something to clear.
    TapRow(7, "PauseBtn");
    ASSERT_TRUE(RunUntil([] { return ReaderPieces() == ShippedPieces(8); }));
    TapControl("NextBtn");
    EXPECT_EQ(Name(), "经文9");
    EXPECT_TRUE(RunUntil([] { return ReaderPieces() == std::vector<std::string>{ConfucianPanel::UnreadableText}; }))
        << "the text of scripture 8 stays under the title of 9";
}

class ConfucianPanelEmpty : public ConfucianPanelTest {
protected:
    // An empty table is not the same as std::nullopt: this one is written over confucian.bytes,
    // while nullopt would keep the shipped rows.
    std::optional<std::vector<ConfucianConfig>> ConfucianRows() const override { return std::vector<ConfucianConfig>{}; }
};

TEST_F(ConfucianPanelEmpty, AnEmptyTableShowsAnEmptyList)
{
    OpenScripture();
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(PlayerShown());
    // The handlers are called directly, as there is no row to tap and the player is hidden. Each
    // must cope with having no scripture to select, and id 7 lies outside the empty table.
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
    // Ids are clamped to the table's range: with eight rows 99 becomes 8, and -3 becomes 1.
    Scripture()->OnHandleBtnClick(99, 1);
    EXPECT_EQ(Scripture()->ConfucianId(), int(Rows().size()));
    Scripture()->OnHandleBtnClick(-3, 1);
    EXPECT_EQ(Scripture()->ConfucianId(), 1);
}

} // namespace

// The copying board opens from the reader over the piece in its view.
TEST_F(ConfucianPanelLongText, TheCopyButtonOpensTheBoardOverThePieceInView)
{
    OpenScripture();
    TapRow(2, "PlayBtn");
    ASSERT_TRUE(RunUntil([] { return ReaderPieces().size() == 3; }));
    Tap("ConfucianBG/CopyBtn");
    ASSERT_TRUE(CopyBoard::IsOpen());
    // Gives a marker text when the board or its piece is absent, so the comparison fails with a
    // readable message instead of going through a null pointer.
    auto boardPiece = [] {
        engine::SceneObject* piece = engine::Scene::Find(std::string(CopyBoard::LayerPath) + "/CopyBoard/Paper/Piece");
        auto* text = piece ? piece->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : std::string("<no piece on the board>");
    };
    EXPECT_EQ(boardPiece(), ReaderPieces()[0]);

    CopyBoard::Close();
    Frame();
    auto* reader = ScriptureFind("ConfucianBG/Scroll/Reader")->GetComponent<engine::ScrollArea>();
    // Halfway is the same place whichever end counts as 0, and with three pieces it falls within
    // the second.
    reader->SetVerticalNormalizedPosition(0.5f);
    Frame();
    Tap("ConfucianBG/CopyBtn");
    ASSERT_TRUE(CopyBoard::IsOpen());
    EXPECT_EQ(boardPiece(), ReaderPieces()[1]) << "the middle of the long text is its second piece";
}

// A press on the bar moves the recording there, a drag follows the pointer;
// paused, it stays paused at the new place.
struct SeekCase {
    const char* name;
    bool paused;
    float pressAt;           // fractions of the bar
    bool drags;
    // Used only when `drags` is set. It may lie outside 0 to 1, which puts the pointer beyond the
    // bar.
    float dragTo;
    float expected;          // the fraction of the recording reached
};

class ConfucianSeek : public ConfucianPanelTest, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(ConfucianSeek, TheBarMovesTheRecording)
{
    const SeekCase& c = GetParam();
    OpenScripture();
    TapRow(0);
    ASSERT_TRUE(UntilPlaying(1));
    if (c.paused)
        TapControl("PauseBtn");
    engine::Vector2 corners[4];
    ScriptureFind("ConfucianBG/Track/ProgressBar")->Rect()->GetWorldCorners(corners);
    // Turns a fraction into a point at mid-height of the bar, from two opposite corners. It does
    // not clamp: on a bar from x 100 to 500, 0.25 gives 200 and -0.5 gives -100, left of the bar.
    auto at = [&](float fraction) {
        return engine::Vector2{corners[0].x + fraction * (corners[2].x - corners[0].x), (corners[0].y + corners[2].y) / 2};
    };
    InNextFrame([&] {
        engine::PointerEvents::PointerDown(at(c.pressAt));
        if (c.drags) {
            // A stop halfway, such as 0.45 between 0.2 and 0.7, makes the drag more than one jump;
            // the recording must end at the last place, not at this one.
            engine::PointerEvents::PointerMove(at((c.pressAt + c.dragTo) / 2));
            engine::PointerEvents::PointerMove(at(c.dragTo));
        }
        engine::PointerEvents::PointerUp(at(c.drags ? c.dragTo : c.pressAt));
    });
    Frame();
    const float length = Audio().ClipLength();
    // Keeps the half-second tolerance below meaningful: on a clip of more than 10 s it is less
    // than a twentieth of the length.
    ASSERT_GT(length, 10);
    // For a clip of 120 s and an expected 0.25 this means 30 s, give or take 0.5 s; the margin
    // leaves room for the recording playing on after the release.
    EXPECT_NEAR(Audio().PlayingTime(), c.expected * length, 0.5f);
    EXPECT_NEAR(Progress(), c.expected, 0.02f);
    EXPECT_EQ(Audio().IsAudioPlaying(), !c.paused);
    EXPECT_EQ(FrameTime(), ConfucianPanel::GetTimeStr(Audio().PlayingTime()));
}

// The last case drags from 0.6 to -0.5 and expects 0, so a pointer beyond the bar's start must not
// give a negative time.
INSTANTIATE_TEST_SUITE_P(Ways, ConfucianSeek,
                         ::testing::Values(SeekCase{"TapWhilePlaying", false, 0.5f, false, 0, 0.5f},
                                           SeekCase{"TapWhilePaused", true, 0.25f, false, 0, 0.25f},
                                           SeekCase{"DragWhilePlaying", false, 0.2f, true, 0.7f, 0.7f},
                                           SeekCase{"DragPastTheStartStopsThere", false, 0.6f, true, -0.5f, 0}),
                         [](const ::testing::TestParamInfo<SeekCase>& info) { return std::string(info.param.name); });
