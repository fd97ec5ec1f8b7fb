// A run on local data alone (the tables, the pictures, the sign-in stand-in)
// reaches the main screen without loading libcurl or a TLS library: they are
// opened only when a transfer over the network starts.
#include "support/AppProcess.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// What the dynamic loader wrote about every library it loaded, from all files it wrote.
std::string LoaderLog(const TempFolder& folder)
{
    std::string log;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename().string().rfind("loader", 0) == 0)
            log += ReadFileBytes(entry.path().string());
    return log;
}

TEST(LocalDataLibraries, TheMainScreenIsReachedWithoutCurlOrTls)
{
    AppProcess app;
    TempFolder logs;
    AppRun run;
    {
        ScopedEnvironment environment;
        environment.Set("LD_DEBUG", std::string("files"));
        environment.Set("LD_DEBUG_OUTPUT", logs / "loader");
        run = app.RunScript(AppProcess::SignInScript + "expect DayValue 0\nquit\n");
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string log = LoaderLog(logs);
    ASSERT_NE(log.find("libSDL2_ttf"), std::string::npos) << "the loader's log is missing";
    for (const char* library : {"libcurl", "libssl", "libgnutls"})
        EXPECT_EQ(log.find(library), std::string::npos) << library << " was loaded";
}

} // namespace
