/*
 * Tests the editing of ini files written with CRLF line ends: appending lines after an empty line,
 * and setting the picture folder's "Pix" line.
 */
#include "setup/engine/settingslines.h"

#include <gtest/gtest.h>

#include "platform/testsupport/tempfolder.h"

namespace engine {
namespace {
using namespace platform::testing;

// Each appended line ends in CRLF after one empty separating line. A missing file returns false
// and is not created.
TEST(SettingsLines, AppendsAfterAnEmptyLineOnlyToAnExistingFile) {
    TempFolder dir;
    writeFile(dir / "Brantov.ini", "[Brantov]\r\nA=1\r\n");
    EXPECT_TRUE(appendSettingsLines(dir / "Brantov.ini", {"Gemmested=x", "CDRom=/cd/"}));
    EXPECT_EQ(readFile(dir / "Brantov.ini"),
              "[Brantov]\r\nA=1\r\n\r\nGemmested=x\r\nCDRom=/cd/\r\n");
    EXPECT_FALSE(appendSettingsLines(dir / "missing.ini", {"X=1"}));
    EXPECT_FALSE(exists(dir / "missing.ini"));
}

// A template with no Pix line gets one appended in the same way as other settings lines.
TEST(PictureFolderLine, FreshTemplateGetsThePixLineAppended) {
    TempFolder dir;
    writeFile(dir / "trelmo.ini", "[Opsat]\r\nLedFont=Technical\r\n");
    EXPECT_TRUE(setPictureFolderLine(dir / "trelmo.ini", "/opt/Crossword Fennix/Bmps"));
    EXPECT_EQ(readFile(dir / "trelmo.ini"),
              "[Opsat]\r\nLedFont=Technical\r\n\r\nPix=/opt/Crossword Fennix/Bmps\r\n");
}

// Every Pix line is removed, whatever its case, including one after the empty line. A single new
// one goes last among the section's values, before the empty line that precedes [Recent], and
// later sections stay as they were.
TEST(PictureFolderLine, SavedSettingsAreKeptWithExactlyOnePixLine) {
    TempFolder dir;
    // Saved by the drawing program, with a duplicate left by an older installation and the
    // recent-file section after "Opsat".
    writeFile(dir / "trelmo.ini",
              "[Opsat]\r\nZoom=1000\r\nPix=/old/Bmps\r\nLedStor=24\r\n\r\npix=/older\r\n"
              "[Recent]\r\nFile1=/home/a.kzt\r\n");
    EXPECT_TRUE(setPictureFolderLine(dir / "trelmo.ini", "/new/Bmps"));
    EXPECT_EQ(readFile(dir / "trelmo.ini"),
              "[Opsat]\r\nZoom=1000\r\nLedStor=24\r\nPix=/new/Bmps\r\n\r\n"
              "[Recent]\r\nFile1=/home/a.kzt\r\n");
    EXPECT_FALSE(setPictureFolderLine(dir / "none.ini", "/new/Bmps"));
    EXPECT_FALSE(exists(dir / "none.ini"));
}

}  // namespace
}  // namespace engine
