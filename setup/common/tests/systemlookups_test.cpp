#include "setup/common/systemlookups.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/paths.h"
#include "platform/registry.h"
#include "platform/testsupport/tempfolder.h"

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

// Folder names on disk are UTF-8; the wizard's texts are 1252 bytes, shown through one
// conversion. A name the code page cannot hold keeps its bytes, so it still finds its folder.
TEST_F(SystemLookups, SubfolderNamesComeAs1252Text) {
    fs::create_directories(dir + "/men\xc3\xbc/R\xc3\xa4tsel Spiele");
    fs::create_directories(dir + "/men\xc3\xbc/\xe5\xad\x97");
    auto names = listSubfolders(dir + "/men\xfc");  // the folder itself named in 1252
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"R\xe4tsel Spiele", "\xe5\xad\x97"}));
}

}  // namespace
}  // namespace wizard
