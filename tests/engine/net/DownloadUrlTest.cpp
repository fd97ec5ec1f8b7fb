// Paths become file addresses; addresses pass with their spaces escaped.
#include "engine/net/DownloadRequest.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(DownloadUrlTest, PathsBecomeFileUrlsAndUrlsPassWithSpacesEscaped)
{
    struct Case {
        const char* given;
        const char* url;
    };
    const Case cases[] = {
        {"/data/Configs/fish.bytes", "file:///data/Configs/fish.bytes"},
        {"/a b/%/木", "file:///a%20b/%25/%E6%9C%A8"},
        {"file:///a b/c", "file:///a%20b/c"},
        {"https://h.example/x%20y?q=1", "https://h.example/x%20y?q=1"},
        {"jar:file:///apk!/x", "jar:file:///apk!/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::DownloadRequest::ToUrl(c.given), c.url) << c.given;
    // The expected address is built at run time from the working folder, with nothing escaped, so
    // that folder's own path must need no escaping.
    EXPECT_EQ(engine::DownloadRequest::ToUrl("relative/path"),
              "file://" + std::filesystem::current_path().string() + "/relative/path");
}
