// A local file that cannot be read fails at send, naming its path.
#include "support/CaseNames.h"
#include "support/SceneFixture.h"
#include "support/TempFolder.h"

#include "engine/net/DownloadRequest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

struct UnreadableCase {
    std::string name;
    std::string file; // in the folder
};

class UnreadableLocalFile : public SceneFixture, public ::testing::WithParamInterface<UnreadableCase> {
protected:
    TempFolder folder;
};

TEST_P(UnreadableLocalFile, FailsAtSendNamingThePath)
{
    // The folder is made for both cases, though only AFolder asks for it; Missing names something
    // that was never created.
    std::filesystem::create_directories(folder / "a folder");
    const std::string path = folder / GetParam().file;
    auto request = engine::DownloadRequest::Get(path);
    request->Send();
    EXPECT_TRUE(request->IsDone());
    ASSERT_TRUE(request->HasError());
    EXPECT_NE(request->Error().find(path), std::string::npos) << request->Error();
    // A failed read leaves status 0 and progress 0, where a finished one gives 200 and 1.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_TRUE(request->Data().empty());
    EXPECT_EQ(request->DownloadProgress(), 0.0f);
}

// One path leads to nothing and the other to something that exists but has no bytes to read as a
// file, so a check for existence alone would not pass.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableLocalFile,
                         ::testing::Values(UnreadableCase{"Missing", "none.txt"}, UnreadableCase{"AFolder", "a folder"}),
                         CaseName{});

} // namespace
