/*
 * Tests the choice of prerequisite installers from the wizard's four probes. It covers where those
 * installers are found on the medium, and checks that starting them neither waits nor fails when
 * one is missing. It also ties the space estimate to whether the browser installer will run.
 */
#include "setup/engine/prerequisites.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/testsupport/tempfolder.h"

namespace engine {
namespace {
using I = Installer;

// With htm true, a missing chm or dcom calls for an installer that depends on win95. For example,
// chm missing and win95 false gives HelpEngine, while chm and dcom both missing with win95 true
// gives Browser then Dcom.
TEST(Prerequisites, FinishStartsTheInstallersTheProbesCallFor) {
    struct Case {
        bool htm, chm, dcom, win95;
        std::vector<Installer> started;
    } cases[] = {
        {true, true, true, true, {}},
        {true, true, true, false, {}},
        {true, false, true, true, {I::Browser}},
        {true, false, true, false, {I::HelpEngine}},
        {true, true, false, true, {I::Browser}},
        {true, true, false, false, {I::Dcom}},
        {true, false, false, true, {I::Browser, I::Dcom}},
        {true, false, false, false, {I::HelpEngine, I::Dcom}},
    };
    for (const auto& c : cases) {
        wizard::Probes p{c.htm, c.chm, c.dcom, c.win95};
        EXPECT_EQ(installersToStart(p), c.started)
            << "chm " << c.chm << " dcom " << c.dcom << " win95 " << c.win95;
    }
    // When htm is false, the browser installer alone is started, whatever the other three probes
    // say.
    for (int bits = 0; bits < 8; ++bits) {
        wizard::Probes p{false, (bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
        EXPECT_EQ(installersToStart(p), std::vector<Installer>{I::Browser}) << bits;
    }
}

// The browser installer adds 160 MB: the estimate is 323 instead of 163 for the drawing program
// alone.
TEST(Prerequisites, NeededSpaceReservesRoomExactlyWhenTheBrowserInstallerWillStart) {
    wizard::SetupChoices drawingAlone;
    drawingAlone.installSolver = drawingAlone.installGenerator = false;
    // All 16 combinations of the four probes, taken from the bits of `bits`.
    for (int bits = 0; bits < 16; ++bits) {
        wizard::Probes p{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
        const auto started = installersToStart(p);
        const bool browser = std::find(started.begin(), started.end(), I::Browser) != started.end();
        EXPECT_EQ(wizard::neededSpaceMb(drawingAlone, p), browser ? 323 : 163) << bits;
    }
}

// Language codes 6, 7, 10 and 12 pick the subfolders da, de, es and en. The DCOM installer lives
// under the ie5 folder and gets "/c"; the separator is passed as '\\'.
TEST(Prerequisites, CommandLinesComeFromTheLanguageFolderOfTheMedium) {
    wizard::SetupChoices c;
    c.ie5Folder = "D:\\ie5\\";
    c.hhUpdFolder = "D:\\HHUpd\\";
    EXPECT_EQ(installerCommand(I::Browser, c, 6, '\\').program, "D:\\ie5\\da\\ie5setup.exe");
    EXPECT_EQ(installerCommand(I::HelpEngine, c, 7, '\\').program, "D:\\HHUpd\\de\\hhupd.exe");
    const auto dcom = installerCommand(I::Dcom, c, 10, '\\');
    EXPECT_EQ(dcom.program, "D:\\ie5\\es\\Dcom95.exe");
    EXPECT_EQ(dcom.arguments, std::vector<std::string>{"/c"});
    EXPECT_EQ(installerCommand(I::Browser, c, 12, '\\').program, "D:\\ie5\\en\\ie5setup.exe");
}

TEST(Prerequisites, StartsWithoutWaitingAndSkipsMissingInstallers) {
    platform::testing::TempFolder dir;
    wizard::SetupChoices c;
    c.ie5Folder = dir.path() + "ie5/";
    c.hhUpdFolder = dir.path() + "HHUpd/";
    // Only the DCOM installer is on this medium; the help engine's is missing.
    platform::testing::writeFile(c.ie5Folder + "en/Dcom95.exe",
                                 "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/ran\"\n");
    ::chmod((c.ie5Folder + "en/Dcom95.exe").c_str(), 0755);

    // These probes call for the help engine and DCOM installers, per the first test. The help
    // engine's file is absent and is skipped; the DCOM script sits under "en", so language 9 must
    // resolve to that folder.
    startInstallers({true, false, false, false}, c, 9);

    const auto marker = c.ie5Folder + "en/ran";
    // Because `startInstallers` does not wait, the test polls for the marker for up to 200 × 20
    // ms, that is 4 seconds.
    for (int i = 0; i < 200 && platform::testing::readFile(marker).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(platform::testing::readFile(marker), "/c\n");
}

}  // namespace
}  // namespace engine
