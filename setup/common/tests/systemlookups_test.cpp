#include "setup/common/systemlookups.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/testsupport/tempfolder.h"
#include "setup/common/pathtext.h"

namespace wizard {
namespace {

namespace fs = std::filesystem;
using platform::Hive;
using platform::RegistryKey;

// Each test gets an empty registry store and folder of its own.
class SystemLookups : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("CROSSWORD_REGISTRY", dir.c_str(), 1); }
    void write(Hive hive, const char* key, const char* name, const char* value) {
        auto k = RegistryKey(hive).create(key);
        ASSERT_TRUE(k);
        ASSERT_TRUE(k->writeString(name, value));
    }
    platform::testing::TempFolder folder{"wizard-lookups"};
    std::string dir = folder.dir();
};

TEST_F(SystemLookups, HandlerProbesReadTheStoreWhenItHasTheKeys) {
    // An empty store: Linux opens these files itself.
    Probes probes = systemProbes();
    EXPECT_TRUE(probes.htmHandler);
    EXPECT_TRUE(probes.chmHandler);
    EXPECT_TRUE(probes.dcomEnabled);
    EXPECT_FALSE(probes.windows95);

    write(Hive::ClassesRoot, ".htm", "", "htmlfile");
    write(Hive::ClassesRoot, ".chm", "", "");
    EXPECT_FALSE(systemProbes().htmHandler);  // class without an open command
    EXPECT_FALSE(systemProbes().chmHandler);  // empty class name
    write(Hive::ClassesRoot, "htmlfile\\shell\\open\\command", "", "browser %1");
    EXPECT_TRUE(systemProbes().htmHandler);
}

TEST_F(SystemLookups, FoldersFromTheStoreElseLinuxDefaults) {
    std::string programFiles = programFilesFolder();
    EXPECT_EQ(programFiles,
              ::geteuid() == 0 ? std::string("/opt") : platform::homeDirectory() + "/.local/opt");
    EXPECT_EQ(fs::path(startMenuProgramsFolder()).filename(), "applications");

    write(Hive::LocalMachine, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir",
          "/srv/programs");
    write(Hive::CurrentUser,
          "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Programs",
          "/srv/menu");
    EXPECT_EQ(programFilesFolder(), "/srv/programs");
    EXPECT_EQ(startMenuProgramsFolder(), "/srv/menu");
}

TEST_F(SystemLookups, SubfoldersOnlyAndUnreadableFolderGivesNothing) {
    fs::create_directories(dir + "/menu/Games");
    fs::create_directories(dir + "/menu/Office");
    std::FILE* f = std::fopen((dir + "/menu/file.desktop").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    auto names = listSubfolders(dir + "/menu/");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Games", "Office"}));
    EXPECT_TRUE(listSubfolders(dir + "/missing").empty());
}

// Names come as the file system holds them: UTF-8 with letters of any script, and a folder
// named in an 8-bit code page, byte for byte, so that each still finds its folder.
TEST_F(SystemLookups, SubfolderNamesKeepTheFileSystemsBytes) {
    const std::string menu = dir +
                             "/\xc5\x81\xc3\xb3"
                             "d\xc5\xba";  // "Łódź"
    fs::create_directories(menu + "/R\xc3\xa4tsel \xf0\x9f\x98\x80");
    fs::create_directories(menu + "/\xe5\xad\x97");
    fs::create_directories(menu + "/Gr\xfcn");  // Latin-1, not UTF-8
    auto names = listSubfolders(menu);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Gr\xfcn", "R\xc3\xa4tsel \xf0\x9f\x98\x80",
                                               "\xe5\xad\x97"}));
    for (const auto& name : names) EXPECT_TRUE(fs::is_directory(menu + "/" + name)) << name;
}

// Paths are converted only to be shown: a part that is not UTF-8 is read as 1252, and a
// message box, which speaks 1252, shows a letter the code page lacks as '?'.
TEST(PathText, ConvertsOnlyForShowing) {
    const std::string lodz =
        "/home/\xc5\x82ukasz/\xc5\x81\xc3\xb3"
        "d\xc5\xba";
    EXPECT_EQ(displayText(lodz), lodz);
    EXPECT_EQ(displayText("/srv/Gr\xfcn/x"), "/srv/Gr\xc3\xbcn/x");
    EXPECT_EQ(messageText(lodz),
              "/home/?ukasz/?\xf3"
              "d?");
    EXPECT_EQ(messageText("/srv/Gr\xfcn"), "/srv/Gr\xfcn");
    EXPECT_EQ(nativeName("R\xe4tsel Fennix"), "R\xc3\xa4tsel Fennix");
    EXPECT_EQ(shownLength("\xc5\x81\xc3\xb3"
                          "d\xc5\xba \xf0\x9f\x98\x80"),
              6u);
    EXPECT_EQ(shownLength("Gr\xfcn"), 4u);
}

}  // namespace
}  // namespace wizard
