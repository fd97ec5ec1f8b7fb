// A plain path is read at Send, without curl: done at once with status 200 and
// the whole file, or with an error naming the path.
#include "support/CaseNames.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"

#include "engine/net/DownloadRequest.h"
#include "engine/net/Downloads.h"
#include "engine/resources/AssetBundle.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class LocalFileRequest : public SceneFixture {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with a TempFolder of its
    // own.
    TempFolder folder;
};

TEST_F(LocalFileRequest, IsDoneAtSendWithTheWholeFile)
{
    std::string bytes(300 * 1024, '\0');
    // 13 shares no factor with 256, so every run of 256 bytes holds each value once, zeros and
    // line ends among them; a read that stops at a zero or alters line ends would show.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 13 % 256);
    const std::string path = folder / "table.bytes";
    WriteFileBytes(path, bytes);
    auto request = engine::DownloadRequest::Get(path);
    request->Send();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->HasError()) << request->Error();
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), bytes);
    EXPECT_EQ(request->DownloadedBytes(), bytes.size());
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    // The local read has ended inside Send, so nothing may be left counted as a running download.
    EXPECT_EQ(engine::Downloads::ActiveCount(), 0u);
}

TEST_F(LocalFileRequest, ARelativePathIsTakenFromTheWorkingFolder)
{
    WriteFileBytes(folder / "near.txt", "near");
    // The working folder belongs to the whole process. It is changed only around Get and Send, and
    // put back before the check so that later tests find their own relative paths.
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    auto request = engine::DownloadRequest::Get("near.txt");
    request->Send();
    std::filesystem::current_path(saved);
    EXPECT_EQ(request->Text(), "near") << request->Error();
}

TEST_F(LocalFileRequest, AnEmptyFileIsAnEmptyBody)
{
    WriteFileBytes(folder / "empty", "");
    auto request = engine::DownloadRequest::Get(folder / "empty");
    request->Send();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->HasError()) << request->Error();
    // An empty body is no sign of failure here; HasError alone tells the two apart.
    EXPECT_TRUE(request->Data().empty());
}

TEST_F(LocalFileRequest, ABundleFileIsOpened)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    // The entry is packed as "Panel/Row" and later found as "Row", the last part of its name.
    ASSERT_TRUE(engine::AssetBundle::Pack("ui", {{"Panel/Row", "json", {'{', '}'}}}, bytes, error));
    WriteFileBytes(folder / "ui", std::string(bytes.begin(), bytes.end()));
    WriteFileBytes(folder / "broken", "not a bundle");
    auto good = engine::DownloadRequest::GetAssetBundle(folder / "ui");
    good->Send();
    // The ASSERT ends the test on a null bundle, before the next line goes through the pointer.
    ASSERT_TRUE(good->Bundle()) << good->Error();
    EXPECT_TRUE(good->Bundle()->Contains("Row"));
    auto bad = engine::DownloadRequest::GetAssetBundle(folder / "broken");
    bad->Send();
    EXPECT_TRUE(bad->IsDone());
    // This file can be read, so the failure comes from opening its bytes as a bundle, and the
    // message is compared whole.
    EXPECT_EQ(bad->Error(), "not an asset bundle");
}

} // namespace
