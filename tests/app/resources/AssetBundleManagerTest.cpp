/*
 * Drives the asset loader end to end against a loopback HTTPS server and temporary folders. A test
 * serves a path, starts a request through Loader() and runs frames with RunUntil until a callback
 * or PendingCount shows that the request has ended. It then compares what the handlers recorded
 * with the number of requests the server saw, which tells a shared or stored result from a new
 * read. The loader is a singleton, so its pending requests, stored results and use counts carry
 * over from one call to the next within a test. The end of the file repeats the 404 check for
 * several object types.
 */
#include "app/resources/AssetLoaderFixture.h"

#include "app/resources/WebHttpRequest.h"
#include "engine/storage/FileSystem.h"

#include <algorithm>
#include <thread>

namespace {

class AssetBundleManagerTest : public AssetLoaderFixture {
protected:
    // Result, progress and failure handlers that record what reached them.
    struct Handlers {
        std::vector<BytesObject> results;
        std::vector<long> resultFrames;
        std::vector<float> progress;
        std::vector<std::string> failures;
        // The lambdas capture this, so a Handlers must stay where it was made and outlive each
        // request that was given its callbacks. A copy would go on recording into the original.
        ObjectCallBack done{[this](const std::any& o) {
            // The cast throws std::bad_any_cast unless the loader hands over exactly a
            // BytesObject, so this handler suits only requests for ObjectType::Bytes.
            results.push_back(std::any_cast<BytesObject>(o));
            resultFrames.push_back(engine::Time::FrameCount());
        }};
        FloatCallBack onProgress{[this](float p) { progress.push_back(p); }};
        StringCallBack onFail{[this](const std::string& text) { failures.push_back(text); }};
    };

    // Makes a body whose bytes show damage when it is compared. Since 13 is odd, i * 13 % 256 runs
    // through all 256 values before it repeats: byte 19 is 247, and byte 20 is 260 % 256 = 4.
    // Swapped or shifted stretches therefore differ from the original, unless the shift is a
    // multiple of 256 bytes.
    static std::string Body(std::size_t size)
    {
        std::string body(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            body[i] = char(i * 13 % 256);
        return body;
    }
};

} // namespace

TEST_F(AssetBundleManagerTest, AResultArrivesWithProgressAndLaterCallersGetTheSameObjectAtOnce)
{
    const std::string body = Body(512 * 1024);
    server.Serve("/Configs/big.bytes", body);
    const std::string url = server.Url("/Configs/big.bytes");
    Handlers first;
    Loader().DownLoadAsset(url, ObjectType::Bytes, first.done, first.onProgress, first.onFail);
    // The call only starts the read, and its outcome arrives in later frames.
    EXPECT_EQ(Loader().PendingCount(), 1u);
    // Waiting for the pending count rather than for a result also ends the wait when the download
    // fails. The checks below then report the failure at once instead of after the wall-clock
    // limit.
    ASSERT_TRUE(RunUntil([&] { return Loader().PendingCount() == 0; }, WallClock{}));
    ASSERT_EQ(first.results.size(), 1u);
    EXPECT_EQ(std::string(first.results[0]->begin(), first.results[0]->end()), body);
    EXPECT_TRUE(first.failures.empty());
    ASSERT_FALSE(first.progress.empty());
    // Equal neighbours count as sorted, so progress may repeat a value but may not go backwards.
    EXPECT_TRUE(std::is_sorted(first.progress.begin(), first.progress.end()));
    EXPECT_EQ(first.progress.back(), 1.0f) << "progress is reported in the frame of completion too";

    Handlers later;
    Loader().DownLoadAsset(url, ObjectType::Bytes, later.done, later.onProgress, later.onFail);
    // No frame runs between the request and this check, so the stored result must have been
    // delivered before DownLoadAsset returned.
    ASSERT_EQ(later.results.size(), 1u) << "handed over inside the call";
    EXPECT_EQ(later.results[0], first.results[0]) << "the same result object";
    EXPECT_TRUE(later.progress.empty());
    EXPECT_EQ(Loader().PendingCount(), 0u);
    EXPECT_EQ(server.Requests("/Configs/big.bytes"), 1);
    // Both calls count as uses, although the second caused no request. DecreaseAsset answers with
    // the uses that are left: 1, then 0, and -1 once there is nothing more to take away.
    EXPECT_EQ(Loader().UseCount(url), 2);
    EXPECT_EQ(Loader().DecreaseAsset(url), 1);
    EXPECT_EQ(Loader().DecreaseAsset(url), 0);
    EXPECT_EQ(Loader().DecreaseAsset(url), -1);
}

TEST_F(AssetBundleManagerTest, TwoRequestsForOneUrlInOneFrameShareOneDownload)
{
    server.Serve("/Book/1.txt", "心无挂碍");
    const std::string url = server.Url("/Book/1.txt");
    // Both callbacks write to this one list, so it records the order of delivery as well as the
    // texts.
    std::vector<std::string> order;
    Handlers second;
    Loader().DownLoadAsset(url, ObjectType::String, ObjectCallBack([&](const std::any& o) {
        order.push_back("first " + std::any_cast<std::string>(o));
    }));
    Loader().DownLoadAsset(url, ObjectType::String, ObjectCallBack([&](const std::any& o) {
        order.push_back("second " + std::any_cast<std::string>(o));
    }), second.onProgress, second.onFail);
    // The second call has joined the operation of the first, so one read is pending for two
    // callers.
    EXPECT_EQ(Loader().PendingCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { return order.size() == 2; }, WallClock{}));
    EXPECT_EQ(order, (std::vector<std::string>{"first 心无挂碍", "second 心无挂碍"}));
    EXPECT_TRUE(second.progress.empty()) << "a joining caller's progress is not used";
    EXPECT_EQ(server.Requests("/Book/1.txt"), 1);
}

TEST_F(AssetBundleManagerTest, AnotherStatusFailsNamingItAndTheUrlIsReadAgainLater)
{
    const std::string url = server.Url("/Configs/none.bytes");
    Handlers handlers;
    // Nothing is served at this path yet, so the server answers 404. The progress handler is left
    // out, which the loader has to accept.
    Loader().DownLoadAsset(url, ObjectType::Bytes, handlers.done, nullptr, handlers.onFail);
    ASSERT_TRUE(RunUntil([&] { return Loader().PendingCount() == 0; }, WallClock{}));
    EXPECT_TRUE(handlers.results.empty());
    EXPECT_EQ(handlers.failures, std::vector<std::string>{"HTTP status 404: " + url});
    handlers.failures.clear();

    // The path starts to exist only after the failure. If the loader had stored the failure or
    // kept the URL as pending, the second call would never see this body.
    server.Serve("/Configs/none.bytes", "now it is here");
    Loader().DownLoadAsset(url, ObjectType::Bytes, handlers.done, nullptr, handlers.onFail);
    ASSERT_TRUE(RunUntil([&] { return !handlers.results.empty(); }, WallClock{})) << "a new read, not a wait on the old one";
    // The count includes the request that was answered with 404, hence two.
    EXPECT_EQ(server.Requests("/Configs/none.bytes"), 2);
}

TEST_F(AssetBundleManagerTest, ARefusedCertificateIsReportedOnceAndTheUrlIsReadAgainLater)
{
    // The impostor presents a certificate of its own instead of the one used by the fixture's
    // server, so the connection is refused while it is being set up.
    TestCertificate stranger;
    LoopbackHttpsServer impostor(stranger);
    impostor.Serve("/x", "never");
    Handlers handlers;
    Loader().DownLoadAsset(impostor.Url("/x"), ObjectType::Bytes, handlers.done, handlers.onProgress, handlers.onFail);
    ASSERT_TRUE(RunUntil([&] { return Loader().PendingCount() == 0; }, WallClock{}));
    ASSERT_EQ(handlers.failures.size(), 1u);
    EXPECT_NE(handlers.failures[0].find("certificate"), std::string::npos) << handlers.failures[0];
    EXPECT_TRUE(handlers.results.empty());
    // One more frame gives a finished operation that was still in the list the chance to report a
    // second time.
    Frame();
    EXPECT_EQ(handlers.failures.size(), 1u) << "reported once";

    Loader().DownLoadAsset(impostor.Url("/x"), ObjectType::Bytes, handlers.done, handlers.onProgress, handlers.onFail);
    EXPECT_EQ(Loader().PendingCount(), 1u) << "a failed read does not hold its URL";
    // The failures of both attempts collect in the same handlers, so the second report brings the
    // count to 2.
    ASSERT_TRUE(RunUntil([&] { return handlers.failures.size() == 2; }, WallClock{}));
    // The refusal comes before any HTTP request is sent, so the server counts none, even after two
    // attempts.
    EXPECT_EQ(impostor.Requests("/x"), 0);
}

TEST_F(AssetBundleManagerTest, AnEmptyUrlIsLoggedAndCallsNothing)
{
    Handlers handlers;
    Loader().DownLoadAsset("", ObjectType::Bytes, handlers.done, handlers.onProgress, handlers.onFail);
    // The error is logged inside the call, before any frame has run.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"the url is null"});
    // An operation is queued even for the empty URL. The next frame removes it without calling any
    // of the three handlers.
    EXPECT_EQ(Loader().PendingCount(), 1u);
    Frame();
    EXPECT_EQ(Loader().PendingCount(), 0u);
    EXPECT_TRUE(handlers.results.empty() && handlers.progress.empty() && handlers.failures.empty());
}

TEST_F(AssetBundleManagerTest, LocalPathsAndFileUrlsAreReadLikeDownloads)
{
    WriteFileBytes(folder / "install/Configs/local.bytes", "abc");
    std::vector<std::string> texts;
    Loader().DownLoadAsset(folder / "install/Configs/local.bytes", ObjectType::String,
                           ObjectCallBack([&](const std::any& o) { texts.push_back(std::any_cast<std::string>(o)); }));
    // The / operator binds tighter than +, so the full path is built first and the scheme is then
    // put in front of it. Both requests thus name the same file in two spellings.
    Loader().DownLoadAsset("file://" + folder / "install/Configs/local.bytes", ObjectType::String,
                           ObjectCallBack([&](const std::any& o) { texts.push_back(std::any_cast<std::string>(o)); }));
    ASSERT_TRUE(RunUntil([&] { return texts.size() == 2; }, WallClock{}));
    EXPECT_EQ(texts, (std::vector<std::string>{"abc", "abc"}));
}

TEST_F(AssetBundleManagerTest, AWindowOnRealTimeRunsADownloadToItsEndWithoutRestingAndCallsBackOnTheMainThread)
{
    // 4 << 20 is 4194304 bytes, eight times the body of the first test, which gives the frame loop
    // more work to do while the download runs.
    const std::string body = Body(4 << 20);
    server.Serve("/Configs/four.bytes", body);
    // The application is closed and opened again with a window, because here Application::Run
    // drives the frames in real time instead of RunUntil.
    engine::Application::Close();
    engine::ApplicationOptions options;
    options.windowWidth = 120;
    options.windowHeight = 260;
    std::string error;
    ASSERT_TRUE(engine::Application::Open(options, error)) << error;
    std::vector<std::thread::id> callers;
    std::size_t received = 0;
    Loader().DownLoadAsset(
        server.Url("/Configs/four.bytes"), ObjectType::Bytes,
        ObjectCallBack([&](const std::any& o) {
            // Result and progress callbacks both note their thread, and the list is compared with
            // the test's own thread at the end.
            callers.push_back(std::this_thread::get_id());
            received = std::any_cast<BytesObject>(o)->size();
            // Quitting from the callbacks is what ends Run below. The exit code carries the
            // outcome: 0 from the result, 1 from the failure handler, so a failed download ends
            // the loop too instead of leaving it running.
            engine::Application::Quit(0);
        }),
        FloatCallBack([&](float) { callers.push_back(std::this_thread::get_id()); }),
        StringCallBack([](const std::string&) { engine::Application::Quit(1); }));
    // The counter is read before Run so that only rests taken during the download are compared.
    const long rests = engine::Application::Rests();
    EXPECT_EQ(engine::Application::Run(), 0);
    EXPECT_EQ(received, body.size());
    EXPECT_EQ(engine::Application::Rests(), rests) << "a running download keeps every frame";
    ASSERT_FALSE(callers.empty());
    EXPECT_TRUE(std::all_of(callers.begin(), callers.end(), [](std::thread::id id) { return id == std::this_thread::get_id(); }));
}

TEST_F(AssetBundleManagerTest, HttpSendNeitherCachesNorCounts)
{
    server.Serve("/ping", "pong");
    int results = 0;
    ObjectCallBack done([&](const std::any&) { ++results; });
    Loader().HttpSend(server.Url("/ping"), ObjectType::String, done);
    // The same URL is requested again before the first answer. DownLoadAsset would join the two,
    // while HttpSend sends both, so the server sees two requests and the use count stays 0.
    Loader().HttpSend(server.Url("/ping"), ObjectType::String, done);
    ASSERT_TRUE(RunUntil([&] { return results == 2; }, WallClock{}));
    EXPECT_EQ(server.Requests("/ping"), 2);
    EXPECT_EQ(Loader().UseCount(server.Url("/ping")), 0);
}

TEST_F(AssetBundleManagerTest, CancelledRequestsReportNothingAndTheirUrlIsReadAgainLater)
{
    server.Serve("/a", Body(1 << 20));
    Handlers handlers;
    Loader().DownLoadAsset(server.Url("/a"), ObjectType::Bytes, handlers.done, handlers.onProgress, handlers.onFail);
    // The request is cancelled before any frame has run, so none of its callbacks can have been
    // called yet.
    Loader().DisposeDownRequest();
    EXPECT_EQ(Loader().PendingCount(), 0u);
    // There is no event to wait for when nothing should happen, so a fixed number of frames gives
    // a late callback time to show up.
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_TRUE(handlers.results.empty() && handlers.progress.empty() && handlers.failures.empty());
    // A cancelled operation must not leave its URL marked as being read, or this request would
    // join something that never ends.
    Loader().DownLoadAsset(server.Url("/a"), ObjectType::Bytes, handlers.done);
    ASSERT_TRUE(RunUntil([&] { return handlers.results.size() == 1; }, WallClock{}));
}

TEST_F(AssetBundleManagerTest, ARemoteFileIsStoredUnderItsLastSegmentAndNowhereElse)
{
    server.Serve("/files/notes.txt", "kept");
    int done = 0;
    std::vector<std::string> failures;
    StringCallBack fail([&](const std::string& text) { failures.push_back(text); });
    Loader().DownLoadRemoteFile(server.Url("/files/notes.txt"), CallBack([&] { ++done; }), nullptr, fail);
    ASSERT_TRUE(RunUntil([&] { return done == 1; }, WallClock{}));
    EXPECT_EQ(ReadFileBytes(folder / "persistent/TempFile/notes.txt"), "kept");

    // These last segments are empty, name the folder itself, name its parent, or contain
    // backslashes, which are path separators on Windows. None is usable as a plain file name, so
    // the loader has to refuse it before it sends a request.
    for (const std::string bad : {"/files/", "/files/.", "/files/..", "/files/a\\..\\b"}) {
        failures.clear();
        log.Clear();
        Loader().DownLoadRemoteFile(server.Url(bad), CallBack([&] { ++done; }), nullptr, fail);
        // The failure handler runs inside the call, since no frame passes before this check.
        EXPECT_EQ(failures.size(), 1u) << bad;
        ASSERT_EQ(log.Errors().size(), 1u) << bad;
        // rfind with position 0 finds only a match at the very start, so this tests the beginning
        // of the message and leaves the rest of it open.
        EXPECT_EQ(log.Errors()[0].rfind("the url names no file to store", 0), 0u) << bad;
    }
    EXPECT_EQ(Loader().PendingCount(), 0u) << "nothing was even requested";
    EXPECT_EQ(done, 1);
    // Comparing the complete listings, rather than looking for certain names, also catches a file
    // stored beside or above TempFile.
    EXPECT_EQ(engine::FileSystem::List(folder / "persistent"), (std::vector<std::string>{"TempFile"}));
    EXPECT_EQ(engine::FileSystem::List(folder / "persistent/TempFile"), (std::vector<std::string>{"notes.txt"}));
}

TEST_F(AssetBundleManagerTest, PlatformFoldersAndNoneOnLinux)
{
    using engine::RuntimePlatform;
    // One platform and its bundle folder, where nullopt means that the platform has none.
    struct Case {
        RuntimePlatform platform;
        std::optional<std::string> folder;
    };
    // The Windows editor shares the folder of the Windows player, whereas the OSX editor has none
    // although the OSX player does.
    const Case cases[] = {
        {RuntimePlatform::OSXPlayer, "OSX"},
        {RuntimePlatform::WindowsPlayer, "StandaloneWindows"},
        {RuntimePlatform::WindowsEditor, "StandaloneWindows"},
        {RuntimePlatform::IPhonePlayer, "iOS"},
        {RuntimePlatform::Android, "Android"},
        {RuntimePlatform::WebGLPlayer, "WebGL"},
        {RuntimePlatform::OSXEditor, std::nullopt},
        {RuntimePlatform::LinuxPlayer, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssetBundleManager::GetPlatformForAssetBundles(c.platform), c.folder) << int(c.platform);
    // Without an argument the platform the test runs on is used, so this line expects one without
    // a bundle folder, such as Linux.
    EXPECT_EQ(AssetBundleManager::GetPlatformForAssetBundles(), std::nullopt);

    // With no folder for the platform there is no manifest to load, so Initialize logs an error
    // and leaves the manifest empty. The expected text has to match the logged one letter for
    // letter, spelling included.
    Loader().Initialize();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"initlize failed the mainfest is none"});
    EXPECT_FALSE(Loader().Manifest());
}

TEST_F(AssetBundleManagerTest, AFireAndForgetGetReachesTheServerAndIsDroppedWhenItEnds)
{
    server.Serve("/hello", "ignored");
    // The sender is a singleton, so it is reset here for RunningCount to start at zero, and again
    // at the end so that nothing is left for another test.
    WebHttpRequest::ResetForTests();
    WebHttpRequest::Instance().HttpGetRequest(server.Url("/hello"));
    WebHttpRequest::Instance().HttpGetRequest(server.Url("/hello"));
    EXPECT_EQ(WebHttpRequest::Instance().RunningCount(), 2u);
    ASSERT_TRUE(RunUntil([] { return WebHttpRequest::Instance().RunningCount() == 0; }, WallClock{}));
    // These requests take no callback, so the server's own count is the evidence that they
    // arrived.
    EXPECT_EQ(server.Requests("/hello"), 2);
    WebHttpRequest::ResetForTests();
}

TEST_F(AssetBundleManagerTest, EveryReadHasTheNinetySecondTimeOut)
{
    for (ObjectType type : {ObjectType::String, ObjectType::Bytes, ObjectType::AudioClip, ObjectType::AssetBundle,
                            ObjectType::AssetBundleManifest}) {
        // The operation is built directly, without the loader and without callbacks. Its request
        // already exists and is sent when the constructor returns, so the time-out can be read
        // without running a frame or waiting for an answer.
        AssetBundleLoadOperation operation(server.Url("/any"), type, nullptr, nullptr, nullptr);
        ASSERT_TRUE(operation.Request());
        EXPECT_EQ(operation.Request()->Timeout(), 90);
        EXPECT_TRUE(operation.Request()->IsSent());
    }
}

namespace {

// A kind of object to request from a path that does not exist. The name becomes the last part of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct MissingKindCase {
    const char* name;
    ObjectType type;
};

class AssetBundleManagerMissing : public AssetBundleManagerTest, public ::testing::WithParamInterface<MissingKindCase> {};

} // namespace

TEST_P(AssetBundleManagerMissing, A404FailsNamingTheStatusAndTheUrlWithNoResult)
{
    const std::string url = server.Url("/nowhere/thing");
    int results = 0;
    std::vector<std::string> failures;
    Loader().DownLoadAsset(url, GetParam().type, ObjectCallBack([&](const std::any&) { ++results; }), nullptr,
                           StringCallBack([&](const std::string& text) { failures.push_back(text); }));
    // The wait is for the end of the operation and not for a failure, so a wrongly delivered
    // result would end it too and be caught by the count below.
    ASSERT_TRUE(RunUntil([&] { return Loader().PendingCount() == 0; }, WallClock{}));
    EXPECT_EQ(results, 0);
    EXPECT_EQ(failures, std::vector<std::string>{"HTTP status 404: " + url});
}

// The types are decoded differently on success, yet for a 404 each must report the same text and
// deliver no result, not even an empty one.
INSTANTIATE_TEST_SUITE_P(Kinds, AssetBundleManagerMissing,
                         ::testing::Values(MissingKindCase{"Bytes", ObjectType::Bytes},
                                           MissingKindCase{"AudioClip", ObjectType::AudioClip},
                                           MissingKindCase{"AssetBundle", ObjectType::AssetBundle}),
                         [](const ::testing::TestParamInfo<MissingKindCase>& info) { return std::string(info.param.name); });
