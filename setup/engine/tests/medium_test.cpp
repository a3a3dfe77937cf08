// The assembled medium end to end: the setup program installs unattended, the installed
// drawing program starts from its folder, the installed uninstaller removes it all.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include "platform/testsupport/tempfolder.h"

namespace engine {
namespace {
using namespace platform::testing;

class Medium : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("HOME", (dir / "home").c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        ::setenv("CROSSWORD_REGISTRY", (dir / "registry").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    // Runs a shell command; the exit code, with its standard error in `err`.
    int run(const std::string& command) {
        const int status = std::system((command + " 2>'" + (dir / "err.txt") + "'").c_str());
        err = readFile(dir / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempFolder dir;
    std::string err;
    const std::string setup = std::string(ENGINE_TEST_MEDIUM) + "/setup";
};

// The programs and libraries of the medium carry no debug information: the build tree keeps it.
TEST_F(Medium, ProgramsAreStripped) {
    if (run("command -v readelf >/dev/null") != 0) GTEST_SKIP() << "no readelf";
    const std::string medium = ENGINE_TEST_MEDIUM;
    for (const char* program :
         {"setup", "Vartel.exe", "Trelmo.exe", "UnInst.exe", "Lexnode.dll", "Picmaru.dll"}) {
        const std::string path = medium + "/" + program;
        if (!readFile(path).starts_with("\x7f"
                                        "ELF"))
            continue;  // a placeholder where the library is not built
        EXPECT_EQ(run("readelf -S -W '" + path + "' | grep -q '\\.debug_\\|\\.symtab'"), 1)
            << program << " carries debug sections or symbols";
    }
}

TEST_F(Medium, SetupInstallsUnattendedTheProgramRunsAndTheUninstallerRemovesIt) {
    ASSERT_EQ(run("'" + setup + "' --silent --dest '" + (dir / "opt") + "'"), 0) << err;
    EXPECT_EQ(err, "");
    const std::string product = dir / "opt/Crossword Fennix/";
    ASSERT_TRUE(exists(product + "Draw/Vartel.exe"));

    EXPECT_EQ(run("cd '" + product + "Draw' && ./Vartel.exe --words primero.kzt >/dev/null"), 0)
        << err;
    EXPECT_EQ(err.find("not correctly installed"), std::string::npos) << err;
    // The installed program finds the word-base library and the word base beside it.
    EXPECT_EQ(run("cd '" + product + "Draw' && ./Vartel.exe --synonyms house >/dev/null"), 0)
        << err;

    // The picture chooser and the collection are the ones built here, not placeholders.
    EXPECT_EQ(readFile(product + "Draw/Picmaru.dll").substr(0, 4),
              "\x7f"
              "ELF");
    EXPECT_TRUE(readFile(product + "Bmps/bmps.ext").starts_with("Picmaru collection 1\r\n"));
    EXPECT_TRUE(exists(product + "Bmps/A/up.bmp"));

    // The real help, and the sample opens without a message: its picture lies beside it and
    // the replacement picture "help.bmp" in the program's folder.
    EXPECT_EQ(readFile(product + "Draw/Vartel.chm"),
              readFile(std::string(TRELMO_SOURCE_DIR) + "/drawing/resources/help/Vartel.chm"));
    EXPECT_TRUE(readFile(product + "Draw/help.bmp").starts_with("BM"));
    EXPECT_EQ(run("cd '" + product + "Draw' && ./Vartel.exe --render primero.kzt '" +
                  (dir / "sample.png") + "'"),
              0)
        << err;
    EXPECT_EQ(err.find("readerror"), std::string::npos) << err;
    EXPECT_EQ(err.find("Cannot open"), std::string::npos) << err;

    EXPECT_EQ(run("'" + product + "UnInst.exe' >/dev/null"), 0) << err;
    EXPECT_FALSE(exists(product));
    EXPECT_FALSE(exists(dir / "home/.local/share/applications/Crossword"));
}

TEST_F(Medium, StoppedInstallationExitsNonZeroWithTheMessageOnStandardError) {
    writeFile(dir / "opt/Crossword Fennix/Draw/Lexnode.dll", std::string(2000, 'x'));
    EXPECT_EQ(run("'" + setup + "' --silent --dest '" + (dir / "opt") + "'"), 1);
    EXPECT_NE(err.find("Warning: Setup has to stop."), std::string::npos) << err;
    EXPECT_FALSE(exists(dir / "opt/Crossword Fennix/UnInst.inf"));
    EXPECT_EQ(run("'" + setup + "' --silent --type huge"), 2);
}

}  // namespace
}  // namespace engine
