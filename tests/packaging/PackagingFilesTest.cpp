// What the install gives the desktop: the menu entry and the AppStream
// metadata pass their validators and agree with each other and with the
// project.
#include "app/startup/CommandLine.h"
#include "support/RunCommand.h"
#include "support/TempFolder.h"

#include <BuildInfo.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Must stay above the two paths below, which are built from it: strings at namespace scope in one
// file are initialised in order of definition.
const std::string Packaging = std::filesystem::path(WOODENFISH_ASSET_DIR).parent_path().string() + "/packaging";
const std::string DesktopEntry = Packaging + "/" WOODENFISH_APP_ID ".desktop";
const std::string Metainfo = Packaging + "/" WOODENFISH_APP_ID ".metainfo.xml";

TEST(PackagingFiles, DesktopEntryPassesItsValidatorWithoutAWord)
{
    // The exit code tells only whether the entry is valid; the empty output is what rules out
    // remarks that leave the code at 0.
    CommandResult run = RunCommand("desktop-file-validate " + DesktopEntry);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "") << "no warning or hint either";
}

TEST(PackagingFiles, MetainfoPassesItsValidatorWithoutAWord)
{
    // The output cannot be required to be empty as for the desktop entry, because success itself
    // prints a line. The loop looks for the prefixes of warnings, infos and pedantic remarks
    // instead. With --no-net the result does not depend on a connection.
    CommandResult run = RunCommand("appstreamcli validate --pedantic --no-net --no-color " + Metainfo);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Validation was successful"), std::string::npos) << run.output;
    for (const char* remark : {"W: ", "I: ", "P: "})
        EXPECT_EQ(run.output.find(remark), std::string::npos) << remark << "in\n" << run.output;
}

// What a software centre shows beside the name: where the project lives, who
// makes it, its licences and that the interface is Chinese only.
TEST(PackagingFiles, MetainfoSaysWhoWhereUnderWhichLicenceAndInWhichLanguage)
{
    std::string metainfo = ReadFileBytes(Metainfo);
    for (const char* element : {"<project_license>GPL-3.0-or-later</project_license>", "<metadata_license>CC0-1.0</metadata_license>",
                                "<url type=\"homepage\">https://", "<developer_name>", "<lang>zh_CN</lang>",
                                "<content_rating type=\"oars-1.1\"", ", in Chinese</summary>"})
        EXPECT_NE(metainfo.find(element), std::string::npos) << element;
    std::string copyright = ReadFileBytes(Packaging + "/copyright");
    // GPL-3+ is the Debian spelling of the GPL-3.0-or-later looked for above. The newlines on both
    // sides make it match a whole line.
    EXPECT_NE(copyright.find("\nLicense: GPL-3+\n"), std::string::npos) << "the same licence in the package's copyright";
}

// The manual page is made from the options --help lists, and man reads it
// without a warning.
TEST(PackagingFiles, ManualPageListsEveryOptionAndReadsWithoutAWarning)
{
    const std::string page = std::string(WOODENFISH_BUILD_DIR) + "/packaging/woodenfish.1";
    // The order of the redirections matters: stderr first takes over the captured stdout, then
    // stdout goes to /dev/null, so only the warnings come back. Swapped, both would be discarded.
    CommandResult warnings = RunCommand("(MANWIDTH=80 man --warnings -l " + page + " 2>&1 >/dev/null)");
    EXPECT_EQ(warnings.exitCode, 0) << warnings.output;
    EXPECT_EQ(warnings.output, "");
    // The opposite choice: the rendered page is kept and the warnings dropped. The fixed width
    // keeps line breaks from depending on the terminal.
    CommandResult shown = RunCommand("(MANWIDTH=80 man -l " + page + " 2>/dev/null)");
    ASSERT_EQ(shown.exitCode, 0);
    EXPECT_NE(shown.output.find("woodenfish - strike the wooden fish"), std::string::npos) << shown.output;
    for (const CommandLine::OptionText& option : CommandLine::Options()) {
        // The newline and seven spaces are the indent man gives an item, so an option merely
        // mentioned inside a sentence does not count. Short name -a, name --abc and value N would
        // give "-a, --abc N" after the indent; empty parts leave out their separator too.
        std::string item = "\n       " + (option.shortName.empty() ? "" : std::string(option.shortName) + ", ") +
                           std::string(option.name) + (option.value.empty() ? "" : " " + std::string(option.value));
        EXPECT_NE(shown.output.find(item), std::string::npos) << item << " in\n" << shown.output;
    }
    for (const char* section : {"\nKEYS\n", "\nFILES\n", "\nEXIT STATUS\n", "Ctrl+Q"})
        EXPECT_NE(shown.output.find(section), std::string::npos) << section;
}

TEST(PackagingFiles, TheEntryStartsTheProgramUnderTheAppsIdAndIcon)
{
    std::string entry = ReadFileBytes(DesktopEntry);
    // Bounded by newlines, so the whole line must match: an argument after the program name would
    // fail.
    EXPECT_NE(entry.find("\nExec=woodenfish\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" WOODENFISH_APP_ID "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nStartupWMClass=woodenfish\n"), std::string::npos) << "SDL names the window class after the program";
    std::string metainfo = ReadFileBytes(Metainfo);
    EXPECT_NE(metainfo.find("<id>" WOODENFISH_APP_ID "</id>"), std::string::npos);
    // The launchable ties the metadata to the menu entry by its file name, the same one
    // DesktopEntry is built from.
    EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" WOODENFISH_APP_ID ".desktop</launchable>"), std::string::npos);
    EXPECT_NE(metainfo.find("<binary>woodenfish</binary>"), std::string::npos);
}

TEST(PackagingFiles, TheNewestReleaseIsTheProjectsVersion)
{
    std::string metainfo = ReadFileBytes(Metainfo);
    size_t release = metainfo.find("<release version=\"");
    ASSERT_NE(release, std::string::npos) << metainfo;
    // Moves from the start of the match to the first character of the version, which then runs up
    // to the next quote. Only the first release element is read, so a new one has to go on top.
    release += std::string("<release version=\"").size();
    EXPECT_EQ(metainfo.substr(release, metainfo.find('"', release) - release), WOODENFISH_VERSION)
        << "the first <release> is the newest; add one for a new version";
}

} // namespace
