// The build installed under a temporary prefix plays a scripted run on its
// own: sign-in, strikes, the counts printed, and nothing else on the output.
// Traced with strace, the run opens no path of the source or build folder and
// changes nothing under the prefix; player data goes to $XDG_DATA_HOME. The
// install is the heavy step, so it and everything that needs it is one test.
#include "support/RunCommand.h"
#include "support/TempFolder.h"

#include <BuildInfo.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every entry under `root` with its kind, size and modification time, to tell
// whether anything changed.
std::map<std::string, std::string> Snapshot(const fs::path& root)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::error_code ignored;
        std::ostringstream state;
        state << int(entry.symlink_status().type()) << " "
              << (entry.is_regular_file() ? entry.file_size(ignored) : 0) << " "
              << entry.last_write_time(ignored).time_since_epoch().count();
        entries[fs::relative(entry.path(), root).string()] = state.str();
    }
    return entries;
}

// Lines of an strace log that name `path`.
std::vector<std::string> LinesNaming(const std::string& trace, const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);)
        if (line.find(path) != std::string::npos)
            lines.push_back(line);
    return lines;
}

// Whether a traced call changes what its path names.
bool Writes(const std::string& line)
{
    static const std::set<std::string> changing = {
        "mkdir", "mkdirat", "rmdir", "unlink", "unlinkat", "rename", "renameat", "renameat2", "link", "linkat",
        "symlink", "symlinkat", "chmod", "fchmodat", "chown", "lchown", "fchownat", "truncate", "utime", "utimes",
        "utimensat", "futimesat", "creat", "mknod", "mknodat", "setxattr", "lsetxattr", "removexattr", "lremovexattr"};
    std::istringstream words(line);
    std::string pid, call;
    words >> pid >> call;
    call = call.substr(0, call.find('('));
    if (changing.count(call))
        return true;
    bool opens = call == "open" || call == "openat" || call == "openat2";
    return opens && (line.find("O_WRONLY") != std::string::npos || line.find("O_RDWR") != std::string::npos ||
                     line.find("O_CREAT") != std::string::npos || line.find("O_TRUNC") != std::string::npos);
}

std::string Join(const std::vector<std::string>& lines, size_t most = 8)
{
    std::string text;
    for (size_t i = 0; i < lines.size() && i < most; ++i)
        text += lines[i] + "\n";
    return text;
}

TEST(InstalledTree, PlaysAScriptedRunOnItsOwnAndChangesNothingInIt)
{
    ASSERT_EQ(RunCommand("strace -V").exitCode, 0) << "strace is missing: scripts/install-deps.sh installs it";
    TempFolder folder;
    const std::string prefix = folder / "prefix";
    CommandResult install = RunCommand(std::string(WOODENFISH_CMAKE) + " --install " + WOODENFISH_BUILD_DIR + " --prefix " + prefix);
    ASSERT_EQ(install.exitCode, 0) << install.output;

    // The layout.
    const std::string id = WOODENFISH_APP_ID;
    std::vector<std::string> expected = {
        "bin/woodenfish", "share/woodenfish/settings.toml", "share/woodenfish/resources/Scenes/Game.json",
        "share/woodenfish/resources/Icon/woodenfish.svg", "share/applications/" + id + ".desktop",
        "share/metainfo/" + id + ".metainfo.xml", "share/icons/hicolor/scalable/apps/" + id + ".svg",
        "share/man/man1/woodenfish.1.gz", "share/doc/woodenfish/copyright", "share/doc/woodenfish/changelog.gz"};
    for (const char* size : {"48x48", "128x128", "256x256"})
        expected.push_back(std::string("share/icons/hicolor/") + size + "/apps/" + id + ".png");
    for (const char* sheet : {"fish", "sound", "pray", "text", "confucian", "scene"})
        expected.push_back(std::string("share/woodenfish/install/Configs/") + sheet + ".bytes");
    for (const std::string& file : expected)
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(prefix + "/" + file))) << file;
    EXPECT_TRUE((fs::status(prefix + "/bin/woodenfish").permissions() & fs::perms::owner_exec) != fs::perms::none);
    CommandResult kind = RunCommand("file -b " + prefix + "/bin/woodenfish");
    EXPECT_NE(kind.output.find(", stripped"), std::string::npos) << "installed as a distribution ships it: " << kind.output;
    CommandResult manual = RunCommand("(MANWIDTH=80 man -l " + prefix + "/share/man/man1/woodenfish.1.gz 2>/dev/null)");
    EXPECT_NE(manual.output.find("--export-history FILE"), std::string::npos) << manual.output;
    EXPECT_EQ(ReadFileBytes(prefix + "/share/woodenfish/install/Configs/fish.bytes"),
              ReadFileBytes(std::string(WOODENFISH_INSTALL_DATA_DIR) + "/Configs/fish.bytes"))
        << "the build's own tables";
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        EXPECT_FALSE(entry.is_symlink()) << entry.path() << ": the tree stands on its own";

    // The run, from a folder of its own, with the user's folders in it too.
    const std::string work = folder / "work";
    fs::create_directories(work);
    WriteFileBytes(work + "/script.txt", "wait 1\nclick LoginBtn\nwait 0.5\nclick SignInConfirmBtn\nwait 3\n"
                                         "press Mask\nwait 0.3\npress WoodenFish\nwait 0.3\nkey space\nwait 0.3\n"
                                         "print DayValue\nprint TotalValue\nquit\n");
    auto before = Snapshot(prefix);
    // LeakSanitizer cannot run under strace; the sanitizer build checks leaks everywhere else.
    CommandResult run = RunCommand("cd " + work + " && env ASAN_OPTIONS=detect_leaks=0 XDG_DATA_HOME=" + work + "/data XDG_CONFIG_HOME=" + work +
                                   "/config strace -f -s 4096 -e trace=%file -o " + work + "/trace " + prefix +
                                   "/bin/woodenfish --headless --script " + work + "/script.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "3\n3\n") << "the counts, and no log line from a user's program";
    EXPECT_TRUE(fs::is_regular_file(work + "/data/woodenfish/prefs.sqlite")) << "player data in $XDG_DATA_HOME";

    std::string trace = ReadFileBytes(work + "/trace");
    ASSERT_NE(trace.find("/bin/woodenfish"), std::string::npos) << "the trace covers the run";
    ASSERT_FALSE(LinesNaming(trace, prefix + "/share/woodenfish/resources/").empty()) << "the installed data is what it reads";
    const std::string source = fs::path(WOODENFISH_ASSET_DIR).parent_path().string();
    EXPECT_EQ(Join(LinesNaming(trace, source)), "") << "nothing of the source tree " << source;
    EXPECT_EQ(Join(LinesNaming(trace, WOODENFISH_BUILD_DIR)), "") << "nothing of the build folder";
    std::vector<std::string> writes;
    for (const std::string& line : LinesNaming(trace, prefix))
        if (Writes(line))
            writes.push_back(line);
    EXPECT_EQ(Join(writes), "") << "nothing written under the prefix";
    EXPECT_EQ(Snapshot(prefix), before);
}

} // namespace
