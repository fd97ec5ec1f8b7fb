/*
 * Tests how the loader finds a scripture's recording: in the installation data if the table marks
 * it as local, else in the persistent Song folder, else on the song server. SetUp writes the table
 * and waits until it is loaded, since that choice depends on it. Recordings are told apart by
 * their length, and the server's request count shows whether the network was used. The later tests
 * let the download fail in various ways and check that nothing is stored, then that a stored file
 * survives a power cut.
 */
#include "app/resources/AssetLoaderFixture.h"

#include "support/AppSettings.h"
#include "support/CaseNames.h"
#include "support/PowerCutFileCalls.h"

#include "engine/audio/AudioClip.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/KeyValueStore.h"

#include <functional>

namespace {

class DownLoadSongTest : public AssetLoaderFixture {
protected:
    void SetUp() override
    {
        AssetLoaderFixture::SetUp();
        // Scriptures 1 and 2 ship their recordings, 3 to 6 come from the server.
        std::vector<ConfucianConfig> rows;
        for (int id = 1; id <= 6; ++id) {
            ConfucianConfig row;
            row.id = id;
            row.name = "经" + std::to_string(id);
            // Ids 1 and 2 get local = 1, and ids 3 to 6 get 0.
            row.local = id <= 2 ? 1 : 0;
            rows.push_back(row);
        }
        WriteTable(rows);
        // The first use of the singleton starts the reading of the tables, so the file has to be
        // written before this line.
        ConfigData::Instance();
        // The table is read over several frames. Without this wait a song could be requested
        // before its row is known.
        ASSERT_TRUE(RunUntil([] { return ConfigData::Instance().ConfucianArr().size() == 6; }, WallClock{}));
        std::filesystem::create_directories(folder / "install/Song");
        std::filesystem::create_directories(folder / "persistent/Song");
        // Whatever was logged while loading the tables is dropped, so that tests counting errors
        // see only their own.
        log.Clear();
    }

    // Song clips that reached their handler, in order.
    struct Received {
        std::vector<std::shared_ptr<engine::AudioClip>> clips;
        std::vector<std::string> failures;
        // The clip is kept as it was delivered and may be a null pointer, which is why some tests
        // check it before using it.
        ObjectCallBack done{[this](const std::any& o) { clips.push_back(std::any_cast<std::shared_ptr<engine::AudioClip>>(o)); }};
        StringCallBack fail{[this](const std::string& text) { failures.push_back(text); }};
    };

    // The place where the loader stores the downloaded recording of a scripture, for example
    // persistent/Song/4.mp3 for id 4.
    std::string Cached(int id) const { return folder / ("persistent/Song/" + std::to_string(id) + ".mp3"); }
    // Decodes the original file directly, without the loader, to get the length to expect. The
    // name must be that of an existing recording, because the loaded clip is used unchecked.
    static float Seconds(const char* wav) { return engine::AudioClip::LoadFile(std::string(WOODENFISH_ASSET_DIR "/resources/Audio/") + wav + ".wav")->Length(); }
};

} // namespace

TEST_F(DownLoadSongTest, AShippedRecordingIsReadFromTheInstallationDataEvenWhenACopyIsCached)
{
    // The recordings are WAV data stored under an .mp3 name, so they can only be decoded by their
    // content and not by their extension.
    WriteFileBytes(folder / "install/Song/1.mp3", WavBytes("muyu_wood"));
    WriteFileBytes(Cached(1), WavBytes("singing_bowl"));
    Received received;
    Loader().DownLoadSong(1, received.done, nullptr, received.fail);
    ASSERT_TRUE(RunUntil([&] { return !received.clips.empty(); }, WallClock{}));
    ASSERT_TRUE(received.clips[0]);
    EXPECT_FLOAT_EQ(received.clips[0]->Length(), Seconds("muyu_wood"));
    // Guards the test itself: if both recordings had the same length, the comparison above could
    // not tell which of them was read.
    EXPECT_NE(Seconds("muyu_wood"), Seconds("singing_bowl"));
    EXPECT_EQ(server.Requests("/woodenfish/1.mp3"), 0);
}

TEST_F(DownLoadSongTest, ACachedRecordingIsReadFromPersistentStorage)
{
    WriteFileBytes(Cached(3), WavBytes("hand_drum"));
    Received received;
    Loader().DownLoadSong(3, received.done, nullptr, received.fail);
    ASSERT_TRUE(RunUntil([&] { return !received.clips.empty(); }, WallClock{}));
    EXPECT_FLOAT_EQ(received.clips[0]->Length(), Seconds("hand_drum"));
    EXPECT_EQ(server.Requests("/woodenfish/3.mp3"), 0);
}

TEST_F(DownLoadSongTest, ARemoteRecordingIsFetchedOnceStoredWholeAndReadFromTheCacheNextRun)
{
    const std::string recording = WavBytes("temple_block");
    server.Serve("/woodenfish/4.mp3", recording);
    // What a killed earlier write left behind is no cached recording.
    WriteFileBytes(engine::FileSystem::TemporaryPathFor(Cached(4)), recording.substr(0, 100));
    Received received;
    std::vector<float> progress;
    Loader().DownLoadSong(4, received.done, FloatCallBack([&](float p) { progress.push_back(p); }), received.fail);
    ASSERT_TRUE(RunUntil([&] { return !received.clips.empty(); }, WallClock{}));
    EXPECT_FLOAT_EQ(received.clips[0]->Length(), Seconds("temple_block"));
    EXPECT_EQ(ReadFileBytes(Cached(4)), recording);
    // The listing holds the finished file alone, so the leftover temporary file is gone as well.
    EXPECT_EQ(engine::FileSystem::List(folder / "persistent/Song"), std::vector<std::string>{"4.mp3"});
    EXPECT_EQ(server.Requests("/woodenfish/4.mp3"), 1);
    EXPECT_FALSE(progress.empty());
    EXPECT_TRUE(received.failures.empty());

    // The next run: a new loader finds the stored copy.
    AssetBundleManager::ResetForTests();
    Received nextRun;
    Loader().DownLoadSong(4, nextRun.done, nullptr, nextRun.fail);
    ASSERT_TRUE(RunUntil([&] { return !nextRun.clips.empty(); }, WallClock{}));
    // The count is still 1 from the first run, so the second clip came from the stored copy.
    EXPECT_EQ(server.Requests("/woodenfish/4.mp3"), 1);
}

TEST_F(DownLoadSongTest, TwoRequestsBeforeTheFirstDownloadEndsDownloadTwice)
{
    server.Serve("/woodenfish/5.mp3", WavBytes("small_bell"));
    Received first, second;
    Loader().DownLoadSong(5, first.done, nullptr, first.fail);
    Loader().DownLoadSong(5, second.done, nullptr, second.fail);
    ASSERT_TRUE(RunUntil([&] { return first.clips.size() == 1 && second.clips.size() == 1; }, WallClock{}));
    // Songs requested at the same time are not joined into one download, unlike two DownLoadAsset
    // calls for one URL. Each caller gets its own clip.
    EXPECT_EQ(server.Requests("/woodenfish/5.mp3"), 2);
    EXPECT_TRUE(first.clips[0] && second.clips[0]);
}

TEST_F(DownLoadSongTest, AFailedDownloadCallsFailWithItsTextShowsTheShortTipAndStoresNothing)
{
    TestCertificate stranger;
    LoopbackHttpsServer impostor(stranger);
    // The setting has to change before the request, because the song's address is built from it.
    UseSongServer(impostor.Base());
    Received received;
    Loader().DownLoadSong(6, received.done, nullptr, received.fail);
    ASSERT_TRUE(RunUntil([&] { return !received.failures.empty(); }, WallClock{}));
    EXPECT_EQ(received.failures.size(), 1u);
    EXPECT_NE(received.failures[0].find("certificate"), std::string::npos) << received.failures[0];
    // The handler receives the detailed text, while the user sees only the fixed short tip.
    EXPECT_EQ(TipText(), AssetBundleManager::SongFailedTip) << "the details are for the log";
    EXPECT_TRUE(received.clips.empty());
    EXPECT_TRUE(engine::FileSystem::List(folder / "persistent/Song").empty());
}

TEST_F(DownLoadSongTest, ARecordingThatIsNotThereOnTheServerFailsNamingTheStatusAndStoresNothing)
{
    Received received;
    Loader().DownLoadSong(6, received.done, nullptr, received.fail);
    ASSERT_TRUE(RunUntil([&] { return Loader().PendingCount() == 0; }, WallClock{}));
    EXPECT_EQ(server.Requests("/woodenfish/6.mp3"), 1);
    EXPECT_TRUE(received.clips.empty());
    // A missing recording must fail by its status. The body of the 404 answer must not reach the
    // decoder or the Song folder.
    EXPECT_EQ(received.failures, std::vector<std::string>{"HTTP status 404: " + server.Url("/woodenfish/6.mp3")});
    Frame();
    EXPECT_EQ(TipText(), AssetBundleManager::SongFailedTip);
    EXPECT_TRUE(engine::FileSystem::List(folder / "persistent/Song").empty());
}

namespace {

// A server that answers with something other than the whole recording.
struct BadDownloadCase {
    const char* name;
    // Sets up the bad answer for the path. The genuine recording is passed in so that a case can
    // cut it short or make it longer, and cases that don't need it ignore it.
    std::function<void(LoopbackHttpsServer&, const std::string& path, const std::string& recording)> serve;
    const char* said; // part of the failure's text
};

// The cases fall into three groups. A body that arrives complete but can't be decoded is refused
// as no audio. A body shorter than its announced length fails in the transfer. A body above the
// size limit is stopped by that limit. With no announced length a cut can't be seen in the
// transfer, so the 40 bytes of AHeaderWithNoLength are caught only by decoding.
const BadDownloadCase BadDownloadCases[] = {
    {"EmptyBody", [](LoopbackHttpsServer& s, const std::string& path, const std::string&) { s.Serve(path, ""); },
     "is no audio; it is not kept"},
    {"HtmlPage",
     [](LoopbackHttpsServer& s, const std::string& path, const std::string&) {
         s.Serve(path, "<!DOCTYPE html><html><body>Service unavailable, try later</body></html>");
     },
     "is no audio; it is not kept"},
    {"HalfOfItsAnnouncedLength",
     [](LoopbackHttpsServer& s, const std::string& path, const std::string& recording) {
         s.ServeCut(path, recording, recording.size() / 2);
     },
     "transfer closed"},
    {"AHeaderWithNoLength",
     [](LoopbackHttpsServer& s, const std::string& path, const std::string& recording) { s.ServeUnsized(path, recording, 40); },
     "is no audio; it is not kept"},
    {"LargerThanTheCap",
     [](LoopbackHttpsServer& s, const std::string& path, const std::string& recording) {
         // 2 << 20 adds 2097152 bytes, which exceeds the limit of 1048576 whatever the size of the
         // recording. It starts with valid audio, so only the size can be the reason to refuse it.
         s.Serve(path, recording + std::string(2 << 20, '\0'));
     },
     "the download is larger than 1048576 bytes"},
    {"LargerThanTheCapWithNoLength",
     [](LoopbackHttpsServer& s, const std::string& path, const std::string& recording) {
         const std::string big = recording + std::string(2 << 20, '\0');
         // The whole body is sent without its length being announced, so the excess can be noticed
         // only by counting the bytes as they arrive.
         s.ServeUnsized(path, big, big.size());
     },
     "the download is larger than 1048576 bytes"},
};

class DownLoadSongBad : public DownLoadSongTest, public ::testing::WithParamInterface<BadDownloadCase> {};

} // namespace

TEST_P(DownLoadSongBad, FailsSaysWhyStoresNothingAndTheMendedServerIsHeard)
{
    // The settings are built anew from the shipped text, so the server address has to be set again
    // along with the limit, or the shipped address would be used.
    std::string settings = AppSettings::ShippedText();
    AppSettings::Set(settings, "server_base_url", "\"" + server.Base() + "\"");
    // One megabyte is 1024 * 1024 = 1048576 bytes, the number that the two size cases expect in
    // the failure text.
    AppSettings::Set(settings, "most_megabytes", "1");
    AppSettings::Use(settings);
    const std::string recording = WavBytes("temple_block");
    GetParam().serve(server, "/woodenfish/4.mp3", recording);

    Received received;
    Loader().DownLoadSong(4, received.done, nullptr, received.fail);
    ASSERT_TRUE(RunUntil([&] { return !received.failures.empty(); }, WallClock{}));
    EXPECT_TRUE(received.clips.empty());
    EXPECT_NE(received.failures[0].find(GetParam().said), std::string::npos) << received.failures[0];
    EXPECT_GE(log.Count(engine::LogType::Error, GetParam().said), 1) << "the failure is logged";
    EXPECT_TRUE(engine::FileSystem::List(folder / "persistent/Song").empty()) << "a failure is never cached";

    // Serving the path again replaces the bad answer. The same scripture must then load normally,
    // which shows that the failure was neither stored nor remembered.
    server.Serve("/woodenfish/4.mp3", recording);
    Loader().DownLoadSong(4, received.done, nullptr, received.fail);
    ASSERT_TRUE(RunUntil([&] { return !received.clips.empty(); }, WallClock{}));
    ASSERT_TRUE(received.clips[0]);
    EXPECT_FLOAT_EQ(received.clips[0]->Length(), Seconds("temple_block"));
    EXPECT_EQ(ReadFileBytes(Cached(4)), recording);
}

INSTANTIATE_TEST_SUITE_P(Servers, DownLoadSongBad, ::testing::ValuesIn(BadDownloadCases), CaseName{});

TEST_F(DownLoadSongTest, AStalledServerIsToldWithinSecondsNotAtTheTimeOut)
{
    server.Serve("/woodenfish/4.mp3", WavBytes("temple_block"));
    // The path is served first and then stalled, so the recording exists but its transfer makes no
    // progress.
    server.Stall("/woodenfish/4.mp3");
    Received received;
    Loader().DownLoadSong(4, received.done, nullptr, received.fail);
    // The wall-clock limit (20 s) is far below the 90 s time-out.
    ASSERT_TRUE(RunUntil([&] { return !received.failures.empty(); }, WallClock{}));
    // The text has to name the slowness, which tells this early stop apart from an ordinary
    // time-out.
    EXPECT_NE(received.failures[0].find("too slow"), std::string::npos) << received.failures[0];
    EXPECT_TRUE(engine::FileSystem::List(folder / "persistent/Song").empty());
}

TEST_F(DownLoadSongTest, AStoredRecordingSurvivesAPowerCutAfterItWasDelivered)
{
    const std::string recording = WavBytes("temple_block");
    server.Serve("/woodenfish/4.mp3", recording);
    // The simulated disk has to be in place before the download starts, so that the file calls
    // which store the recording pass through it.
    PowerCutFileCalls disk(folder / "persistent/Song", folder / "persistent/prefs.sqlite");
    Received received;
    Loader().DownLoadSong(4, received.done, nullptr, received.fail);
    ASSERT_TRUE(RunUntil([&] { return !received.clips.empty(); }, WallClock{}));

    // The cut is set for the very next file call, so everything done up to the delivery of the
    // clip has completed and nothing after it has.
    disk.CutAtCall(disk.Calls() + 1);
    std::string error;
    // This write exists only to trigger the cut. Its result is ignored, because it is expected to
    // fail.
    engine::FileSystem::WriteAtomic(folder / "persistent/Song/after.mp3", "x", error); // the power goes here
    // The store is closed before the disk is restored, so that no open database still works on the
    // files while they are being put back.
    engine::KeyValueStore::Close();
    disk.RestoreDisk();
    // A recording that had been delivered before it was synced and renamed would be missing or
    // incomplete here.
    EXPECT_EQ(ReadFileBytes(Cached(4)), recording) << "synced and renamed before it was delivered";
}
