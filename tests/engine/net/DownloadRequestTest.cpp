/*
 * Sends download requests to a loopback HTTPS server and to local files and checks the status,
 * body, progress, errors and bundles they end with. A request is created, sent, and then moves on
 * only while the downloads are advanced or read in a wait, after which its results are looked at.
 * The download fixture makes the server's certificate the trusted one and restores the earlier
 * setting at the end. The count of active downloads shows whether ended, aborted and dropped
 * requests have left the shared list.
 */
#include "support/DownloadFixture.h"
#include "support/SceneFixture.h"

#include "engine/resources/AssetBundle.h"

#include <algorithm>
#include <filesystem>

namespace {

// Frames of the engine (whose frame advances the downloads) until a request ends.
class DownloadRequestTest : public SceneFixture, protected DownloadFixture {
protected:
    // Returns the request even if it did not end in time, since the expectation only records the
    // failure. The caller then checks the result, be it a success or an error.
    std::shared_ptr<engine::DownloadRequest> Finished(std::shared_ptr<engine::DownloadRequest> request)
    {
        request->Send();
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }, WallClock{})) << request->Url();
        return request;
    }
};

} // namespace

TEST_F(DownloadRequestTest, AnHttpsBodyArrivesWithItsStatusAndRisingProgress)
{
    std::string body(3 * 1024 * 1024, '\0');
    // The pattern repeats only every 251 bytes, a length that does not divide the usual
    // power-of-two buffer sizes, so lost or swapped chunks show up in the comparison.
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = char(i * 7 % 251);
    server.Serve("/big.bin", body);
    auto request = engine::DownloadRequest::Get(server.Url("/big.bin"));
    request->SetTimeout(90);
    request->Send();
    EXPECT_FALSE(request->IsDone()) << "nothing happens outside Advance";
    EXPECT_EQ(request->DownloadProgress(), 0.0f);
    std::vector<float> progress;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Progress is noted before asking whether the request is done, so the last sample
            // belongs to the finished request and must be 1.
            progress.push_back(request->DownloadProgress());
            return request->IsDone();
        },
        WallClock{}));
    EXPECT_FALSE(request->HasError()) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), body);
    EXPECT_EQ(request->DownloadedBytes(), body.size());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(engine::Downloads::ActiveCount(), 0u);
}

TEST_F(DownloadRequestTest, AnotherStatusIsNoErrorAndKeepsTheBody)
{
    // Nothing was served at this path, so the server answers 404. The exchange itself succeeded,
    // and callers have to look at the status as well as at HasError.
    auto request = Finished(engine::DownloadRequest::Get(server.Url("/missing")));
    EXPECT_FALSE(request->HasError()) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 404);
    EXPECT_EQ(request->Text(), "not here");
}

TEST_F(DownloadRequestTest, AServerWhoseCertificateIsNotTrustedIsRefusedWithCurlsText)
{
    // This second certificate is never written to the fixture's trust file, so the handshake with
    // its server has to fail.
    TestCertificate stranger;
    LoopbackHttpsServer impostor(stranger);
    impostor.Serve("/secret", "should never arrive");
    auto request = Finished(engine::DownloadRequest::Get(impostor.Url("/secret")));
    ASSERT_TRUE(request->HasError());
    EXPECT_NE(request->Error().find("certificate"), std::string::npos) << request->Error();
    // The refusal comes during the TLS handshake, before any HTTP is spoken: there is no status,
    // and the server never counts a request.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_TRUE(request->Data().empty());
    EXPECT_EQ(impostor.Requests("/secret"), 0);
}

TEST_F(DownloadRequestTest, TheSystemStoreDoesNotTrustTheTestCertificateEither)
{
    // Replaces the trust set up by the fixture for this test only; the fixture's destructor puts
    // back the setting from before.
    engine::Downloads::SetTrustedCertificates("");
    server.Serve("/a", "x");
    auto request = Finished(engine::DownloadRequest::Get(server.Url("/a")));
    EXPECT_TRUE(request->HasError());
    EXPECT_EQ(server.Requests("/a"), 0);
}

TEST_F(DownloadRequestTest, LocalFilesArriveThroughTheSameRequestWithStatus200)
{
    const std::string path = folder / "a file 木鱼.txt";
    WriteFileBytes(path, "local text");
    // The same file is asked for as a plain path and as a file URL. Its name holds a blank and
    // Chinese characters, so neither form may stumble over characters that a web address would
    // have to escape.
    for (const std::string& url : {path, "file://" + path}) {
        auto request = Finished(engine::DownloadRequest::Get(url));
        EXPECT_FALSE(request->HasError()) << url << ": " << request->Error();
        // A file has no HTTP status of its own; 200 is reported so that callers can treat both
        // sources alike.
        EXPECT_EQ(request->ResponseCode(), 200) << url;
        EXPECT_EQ(request->Text(), "local text") << url;
        EXPECT_EQ(request->DownloadProgress(), 1.0f);
    }
    auto missing = Finished(engine::DownloadRequest::Get(folder / "none.txt"));
    EXPECT_TRUE(missing->HasError());
    EXPECT_FALSE(missing->Error().empty());
}

TEST_F(DownloadRequestTest, AbortEndsARunningRequestWithAnErrorAndDroppingOneStopsIt)
{
    server.Serve("/slow", std::string(1 << 20, 'z'));
    auto request = engine::DownloadRequest::Get(server.Url("/slow"));
    request->Send();
    engine::Downloads::Advance();
    // The abort takes effect within the call: the request is done and off the active list without
    // another Advance.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(engine::Downloads::ActiveCount(), 0u);

    auto dropped = engine::DownloadRequest::Get(server.Url("/slow"));
    dropped->Send();
    EXPECT_EQ(engine::Downloads::ActiveCount(), 1u);
    // This was the last owner, so the count falling to 0 shows that the active list does not keep
    // a request alive. The Advance that follows must run without touching the freed request.
    dropped.reset();
    EXPECT_EQ(engine::Downloads::ActiveCount(), 0u);
    engine::Downloads::Advance();
}

TEST_F(DownloadRequestTest, ABundleRequestOpensTheBundleOrFails)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The entry is packed as "Panel/Row" and later found as "Row", so a bundle can be asked by the
    // last part of a name.
    ASSERT_TRUE(engine::AssetBundle::Pack("ui", {{"Panel/Row", "json", {'{', '}'}}}, bytes, error));
    server.Serve("/ui", std::string(bytes.begin(), bytes.end()));
    server.Serve("/broken", "not a bundle");
    auto good = Finished(engine::DownloadRequest::GetAssetBundle(server.Url("/ui")));
    ASSERT_TRUE(good->Bundle()) << good->Error();
    EXPECT_TRUE(good->Bundle()->Contains("Row"));
    // The bytes arrive without trouble here; it is opening them as a bundle that fails, and the
    // request reports that as its error.
    auto bad = Finished(engine::DownloadRequest::GetAssetBundle(server.Url("/broken")));
    EXPECT_FALSE(bad->Bundle());
    EXPECT_EQ(bad->Error(), "not an asset bundle");
}

TEST_F(DownloadRequestTest, ARunningRequestReadsOnBetweenFramesUntilItEnds)
{
    std::string body(2 * 1024 * 1024, 'r');
    server.Serve("/between.bin", body);
    auto request = engine::DownloadRequest::Get(server.Url("/between.bin"));
    request->Send();
    // A generous limit that only keeps a broken transfer from hanging the test.
    EXPECT_TRUE(engine::Downloads::ReadUntil(std::chrono::steady_clock::now() + std::chrono::seconds(60)))
        << "the wait tells that a transfer finished";
    ASSERT_TRUE(request->IsDone()) << "the wait ends with the transfer, not with the limit";
    EXPECT_FALSE(engine::Downloads::ReadUntil(std::chrono::steady_clock::now() + std::chrono::seconds(60)))
        << "with nothing running there is nothing to tell";
    EXPECT_FALSE(request->HasError()) << request->Error();
    EXPECT_EQ(request->Text(), body);
    EXPECT_EQ(engine::Downloads::ActiveCount(), 0u);
}
