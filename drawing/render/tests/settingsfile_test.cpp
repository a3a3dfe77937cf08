/*
 * Checks how drawing settings move between a Profile, which is an INI-style text of sections and
 * keys, and DrawSettings. readSettings overwrites every field, either from the [Opsat] section or
 * with its default, and replaces the picture folder only when Pix is present. writeSettings stores
 * the values back in their stored units. settingsPath and readSettingsFile find the settings file
 * in a folder whatever its letter case, and fall back to the defaults when there is none.
 */
#include "drawing/render/settingsfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/testsupport/tempfolder.h"

namespace render {
namespace {

// Parses the text into a Profile and returns only the settings; the picture folder is discarded
// after reading.
DrawSettings read(const std::string& text, std::string pictureDir = "c:\\reg") {
    DrawSettings settings;
    readSettings(platform::Profile::fromText(text), settings, pictureDir);
    return settings;
}

TEST(Settings, MissingFileGivesTheDefaults) {
    std::string pictureDir = "from registry";
    DrawSettings s;
    s.defaultWidth = 99;  // every field is read, none kept from before
    readSettings(platform::Profile{}, s, pictureDir);
    EXPECT_EQ(s.defaultWidth, 13);
    EXPECT_EQ(s.defaultHeight, 10);
    EXPECT_DOUBLE_EQ(s.zoomPercent, 109.0);
    EXPECT_EQ(s.showSolution, 1);
    EXPECT_STREQ(s.clueFont.faceName, "Technical");
    EXPECT_EQ(s.clueFont.height, 20);
    EXPECT_EQ(s.clueFont.weight, 600);
    EXPECT_STREQ(s.solutionFont.faceName, "Arial");
    EXPECT_EQ(s.solutionFont.weight, 400);
    EXPECT_EQ(s.solutionFont.pitchAndFamily, 0x32);
    EXPECT_DOUBLE_EQ(s.squeeze, 1.0);
    EXPECT_DOUBLE_EQ(s.fontSqueeze, 100);
    EXPECT_EQ(s.arrowThickness, 1);
    EXPECT_EQ(s.lineThickness, 1);
    EXPECT_EQ(s.letterWeight, 400);
    EXPECT_EQ(s.centreText, 0);
    EXPECT_EQ(pictureDir, "from registry");
}

TEST(Settings, ValuesAreConvertedAsStored) {
    const auto s = read(
        "[Opsat]\r\nLosFont=Courier\r\nLedFont=Times\r\nLedStor=-24\r\nZoom=1000\r\n"
        "Losning=5\r\nMidtstil=257\r\nSqeeze=90\r\nMasFont=80\r\n");
    EXPECT_STREQ(s.solutionFont.faceName, "Courier");
    EXPECT_STREQ(s.clueFont.faceName, "Times");
    EXPECT_EQ(s.clueFont.height, -24);
    // Zoom is stored in tenths of a percent, so 1000 is 100 percent.
    EXPECT_DOUBLE_EQ(s.zoomPercent, 100.0);
    // Losning=5 reads as 1. Midtstil=257 is 0x101, whose low byte is 1.
    EXPECT_EQ(s.showSolution, 1);
    EXPECT_EQ(s.centreText, 1);  // low byte only
    // Sqeeze and MasFont are both stored as percentages, but only the squeeze is divided by 100.
    EXPECT_DOUBLE_EQ(s.squeeze, 0.9);
    EXPECT_DOUBLE_EQ(s.fontSqueeze, 80);
}

TEST(Settings, PixOverridesTheRegistryFolder) {
    std::string pictureDir = "c:\\reg";
    DrawSettings s;
    readSettings(platform::Profile::fromText("[Opsat]\nPix=/home/pictures\n"), s, pictureDir);
    EXPECT_EQ(pictureDir, "/home/pictures");
}

TEST(Settings, SaveSetupWritesBackWhatWasRead) {
    const std::string text =
        "[Opsat]\r\nLosFont=Courier\r\nLedFont=Times\r\nLedStor=22\r\nBredde=15\r\nHojde=12\r\n"
        "Losning=5\r\nZoom=1091\r\nMasFont=80\r\nPix=/pix\r\nMidtstil=1\r\nPiltyk=3\r\n"
        "Bogstavtyk=700\r\nStregtyk=2\r\nSqeeze=90\r\n";
    platform::Profile profile = platform::Profile::fromText(text);
    DrawSettings s;
    std::string pictureDir;
    readSettings(profile, s, pictureDir);

    // The last argument is the squeeze to store, so 0.9 is written as 90. The round trip keeps the
    // key order, the other values and the CRLF line ends.
    writeSettings(profile, s, pictureDir, 0.9);
    // Losning=5 is saved as 1; everything else comes back unchanged.
    std::string expected = text;
    expected.replace(expected.find("Losning=5"), 9, "Losning=1");
    EXPECT_EQ(profile.toText(), expected);

    // Without a squeeze to store, Sqeeze is written as 100, although s.squeeze holds 0.9 from
    // reading.
    writeSettings(profile, s, pictureDir, std::nullopt);
    EXPECT_EQ(profile.readInt("Opsat", "Sqeeze", 0), 100);
}

TEST(Settings, WrittenZoomIsRoundedTenths) {
    platform::Profile profile;
    DrawSettings s;
    s.zoomPercent = 109.96;
    writeSettings(profile, s, "", std::nullopt);
    // 109.96 percent is 1099.6 tenths, rounded to 1100.
    EXPECT_EQ(profile.readInt("Opsat", "Zoom", 0), 1100);
    EXPECT_EQ(profile.readInt("Opsat", "Losning", -1), 1);
}

TEST(settingsPath, FindsTheFileInAnyLetterCase) {
    const platform::testing::TempFolder temp("case");
    const std::filesystem::path dir = temp.fsPath();
    // With no file present, the path names Trelmo.ini in that spelling. Once TRELMO.INI exists,
    // the path uses that spelling instead.
    EXPECT_EQ(settingsPath(dir.string()), (dir / "Trelmo.ini").string());
    std::FILE* f = std::fopen((dir / "TRELMO.INI").c_str(), "w");
    std::fclose(f);
    EXPECT_EQ(settingsPath(dir.string()), (dir / "TRELMO.INI").string());
}

// The command line's reading: the file in any letter case, the defaults without one or when it
// cannot be read.
TEST(SettingsFile, DrawingSettingsOfAFolder) {
    struct Case {
        const char* name;
        const char* fileName;  // nullptr for no file
        const char* text;
        int width;
    };
    const Case cases[] = {
        {"none", nullptr, "", 13},
        {"as spelt", "Trelmo.ini", "[Opsat]\nBredde=15\n", 15},
        {"other letter case", "TRELMO.INI", "[Opsat]\nBredde=17\n", 17},
        {"a folder of that name", "trelmo.ini/", "", 13},
    };
    // A folder named like the file is not read as the file, so the defaults apply.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TempFolder dir("settingsfile");
        if (c.fileName) platform::testing::writeFile(dir / c.fileName, c.text);
        EXPECT_EQ(readSettingsFile(dir.dir()).defaultWidth, c.width);
    }
}

}  // namespace
}  // namespace render
