/*
 * Tests the desktop-integration writers against the exact text they produce. createShortcut writes
 * a .desktop file for a program or a document, and execLine does the quoting its Exec line depends
 * on. thumbnailerText builds the file manager's thumbnailer entry, and createMenuGroup writes a
 * merged menu plus a directory entry for a folder of shortcuts. Each test works inside a
 * TempFolder and either compares whole file contents or searches them for the lines that matter.
 */
#include "setup/engine/desktopentry.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "platform/testsupport/tempfolder.h"
#include "setup/engine/thumbnailer.h"

namespace engine {
namespace {
using namespace platform::testing;

TEST(DesktopEntry, ProgramShortcutRunsTheProgramInItsFolder) {
    TempFolder dir;
    // The space in "Crossword Fennix" makes execLine quote the Exec value; the working folder
    // given as the last argument becomes the Path line.
    const std::string program = dir / "Crossword Fennix/Draw/Vartel.exe";
    writeFile(program, "#!/bin/sh\n");
    ::chmod(program.c_str(), 0755);
    ASSERT_TRUE(createShortcut(program, dir / "Pellomir.desktop", "Pellomir", "Designer",
                               dir / "Crossword Fennix/Draw/"));
    EXPECT_EQ(readFile(dir / "Pellomir.desktop"),
              "[Desktop Entry]\nType=Application\nName=Pellomir\nComment=Designer\n"
              "Exec=\"" +
                  program + "\"\nPath=" + (dir / "Crossword Fennix/Draw/") + "\nTerminal=false\n");
}

// A target that is not executable is handed to xdg-open rather than run. The name goes in as
// single-byte text and must come out as its two-byte UTF-8 sequence, both in the file name that
// desktopFileName builds and in the Name line.
TEST(DesktopEntry, DocumentTargetOpensWithTheDesktopAndNamesAreUtf8) {
    TempFolder dir;
    const std::string help = dir / "Trelmo/Trelmo.chm";
    writeFile(help, "<html></html>");
    const std::string name = "Hj\xE6lp til Trelmoen";
    const std::string link = dir.path() + desktopFileName(name);
    ASSERT_TRUE(createShortcut(help, link, name, "Hj\xE6lp til Trelmo-programmet", dir.path()));
    EXPECT_EQ(link, dir / "Hj\xC3\xA6lp til Trelmoen.desktop");
    const auto text = readFile(link);
    EXPECT_NE(text.find("Name=Hj\xC3\xA6lp til Trelmoen\n"), std::string::npos);
    EXPECT_NE(text.find("Exec=xdg-open " + help + "\n"), std::string::npos);
}

// Each argument the shell would split or expand is wrapped in double quotes. Inside the quotes, %
// doubles to %%, $ gets a backslash, a backslash doubles and a quote gets a backslash, so $HOME\"
// becomes "\$HOME\\\"".
TEST(DesktopEntry, ExecQuotesWhatTheShellWouldSplit) {
    EXPECT_EQ(execLine({"/opt/a b/x", "100%", "$HOME\\\""}),
              "\"/opt/a b/x\" \"100%%\" \"\\$HOME\\\\\\\"\"");
    // A single argument with nothing to quote is written bare.
    EXPECT_EQ(execLine({"/opt/plain"}), "/opt/plain");
}

// A path with blanks, a percent sign and a backslash stays one word of the command, and the
// file manager's own fields stay unquoted.
TEST(Thumbnailer, EntryRunsTheProgramWithTheFileManagersFields) {
    // A single backslash in the path becomes two on the TryExec line, where only key-file escaping
    // applies. On the Exec line it becomes four: quoting doubles it once and key-file escaping
    // doubles it again, while % becomes %%. The fields %i %o %s are appended after the quoted
    // path, outside the quotes.
    EXPECT_EQ(thumbnailerText("/opt/Cross word/100% \\x/Vartel.exe"),
              "[Thumbnailer Entry]\n"
              "TryExec=/opt/Cross word/100% \\\\x/Vartel.exe\n"
              "Exec=\"/opt/Cross word/100%% \\\\\\\\x/Vartel.exe\" --thumbnail %i %o %s\n"
              "MimeType=application/x-trelmo-crossword;\n");
}

TEST(MenuGroup, ListsTheGroupsEntriesInAMergedMenu) {
    TempFolder dir;
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    const std::string group = dir / "data/applications/Crossword/";
    writeFile(group + "Pellomir.desktop", "");
    writeFile(group + "Help for the Pellomir.desktop", "");
    // notes.txt is not a .desktop file, so it must not appear in the menu (checked at the end).
    writeFile(group + "notes.txt", "");

    ASSERT_TRUE(createMenuGroup("Crossword & Co", group));

    const auto files = menuGroupFiles("Crossword & Co");
    // The directory entry's name is "crossword-" followed by the group name unchanged, under
    // XDG_DATA_HOME/desktop-directories.
    EXPECT_EQ(files.directoryEntry,
              dir / "data/desktop-directories/crossword-Crossword & Co.directory");
    EXPECT_EQ(readFile(files.directoryEntry),
              "[Desktop Entry]\nType=Directory\nName=Crossword & Co\n");
    const auto menu = readFile(files.menuFile);
    EXPECT_NE(menu.find("<Name>Crossword &amp; Co</Name>"), std::string::npos);
    EXPECT_NE(menu.find("<AppDir>" + group + "</AppDir>"), std::string::npos);
    // Filename elements come sorted by name: "Help…" precedes "Pellomir…" because H sorts before
    // P.
    EXPECT_NE(menu.find("<Filename>Help for the Pellomir.desktop</Filename>\n"
                        "      <Filename>Pellomir.desktop</Filename>"),
              std::string::npos);
    EXPECT_EQ(menu.find("notes.txt"), std::string::npos);
}

}  // namespace
}  // namespace engine
