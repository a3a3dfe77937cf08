/*
 * Checks how drawing settings move between the [Opsat] profile section and DrawSettings.
 * readDrawSettings fills the drawing fields. readSettingsSection and writeSettingsSection carry
 * SettingsValues, which adds the picture directory, through the key table that settingsKeys
 * returns. Stored integers are converted both ways, as tenths for Zoom and hundredths for Sqeeze.
 * The tests pin down defaults, the written order and the saturation of values too large for an
 * int.
 */
#include "drawing/render/drawsettings_ini.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>

namespace render {
namespace {

// Without an [Opsat] section every field takes its default, including lineThickness, which was 7
// before the read.
TEST(ReadDrawSettings, MissingKeysGiveTheDefaults) {
    DrawSettings settings;
    settings.lineThickness = 7;
    readDrawSettings(platform::Profile::fromText("[Other]\nStregtyk=5\n"), settings);
    const DrawSettings defaults;
    EXPECT_EQ(settings.lineThickness, 1);
    EXPECT_DOUBLE_EQ(settings.zoomPercent, 109.0);
    EXPECT_DOUBLE_EQ(settings.squeeze, 1.0);
    EXPECT_EQ(settings.clueFont, defaults.clueFont);
    EXPECT_EQ(settings.solutionFont, defaults.solutionFont);
    EXPECT_STREQ(settings.clueFont.faceName, "Technical");
    EXPECT_EQ(settings.clueFont.weight, 600);
}

TEST(ReadDrawSettings, EveryKeyWithItsConversion) {
    DrawSettings settings;
    // The section name is matched regardless of case, since [opsat] is read here.
    readDrawSettings(platform::Profile::fromText("[opsat]\n"
                                                 "LosFont=Times New Roman\n"
                                                 "LedFont=Courier\n"
                                                 "LedStor=-24\n"
                                                 "Bredde=15\nHojde=8\n"
                                                 "Losning=7\n"
                                                 "Zoom=955\n"
                                                 "MasFont=80\n"
                                                 "Midtstil=257\n"
                                                 "Piltyk=3\nBogstavtyk=700\nStregtyk=0\n"
                                                 "Sqeeze=75\n"),
                     settings);
    // solutionFont.height is set by no key in this file and reads 20.
    EXPECT_STREQ(settings.solutionFont.faceName, "Times New Roman");
    EXPECT_EQ(settings.solutionFont.height, 20);
    EXPECT_STREQ(settings.clueFont.faceName, "Courier");
    EXPECT_EQ(settings.clueFont.height, -24);
    EXPECT_EQ(settings.defaultWidth, 15);
    EXPECT_EQ(settings.defaultHeight, 8);
    EXPECT_EQ(settings.showSolution, 1);
    // Zoom is stored in tenths, so 955 becomes 95.5; Sqeeze is stored in hundredths, so 75 becomes
    // 0.75. Losning 7 and Midtstil 257 both come back as 1.
    EXPECT_DOUBLE_EQ(settings.zoomPercent, 95.5);
    EXPECT_DOUBLE_EQ(settings.fontSqueeze, 80);
    EXPECT_EQ(settings.centreText, 1);
    EXPECT_EQ(settings.arrowThickness, 3);
    EXPECT_EQ(settings.letterWeight, 700);
    EXPECT_EQ(settings.lineThickness, 0);
    EXPECT_DOUBLE_EQ(settings.squeeze, 0.75);
}

TEST(ReadDrawSettings, LongFaceNamesAreCut) {
    DrawSettings settings;
    readDrawSettings(
        platform::Profile::fromText("[Opsat]\nLedFont=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\n"),
        settings);
    // A 36-character face name is cut to 31 characters.
    EXPECT_EQ(std::strlen(settings.clueFont.faceName), 31u);
}

// Each key of the table: a value in the file, what the field holds after reading it and what
// "Save setup" writes back.
struct KeyCase {
    const char* key;
    const char* inFile;
    // Checks the one field this key sets, after a profile holding only that key is read.
    std::function<bool(const SettingsValues&)> read;
    // What writeSettingsSection stores for the key. It can differ from inFile, as Losning 5 is
    // written as 1.
    const char* written;
};

// Losning appears twice, for a non-zero and a zero value. Zoom and Sqeeze come back as the same
// integers even though their fields hold scaled values.
const KeyCase kKeyCases[] = {
    {"LosFont", "Times New Roman",
     [](const SettingsValues& v) {
         return std::string(v.draw.solutionFont.faceName) == "Times New Roman";
     },
     "Times New Roman"},
    {"LedFont", "Courier",
     [](const SettingsValues& v) { return std::string(v.draw.clueFont.faceName) == "Courier"; },
     "Courier"},
    {"LedStor", "-24", [](const SettingsValues& v) { return v.draw.clueFont.height == -24; },
     "-24"},
    {"Bredde", "15", [](const SettingsValues& v) { return v.draw.defaultWidth == 15; }, "15"},
    {"Hojde", "8", [](const SettingsValues& v) { return v.draw.defaultHeight == 8; }, "8"},
    {"Losning", "5", [](const SettingsValues& v) { return v.draw.showSolution == 1; }, "1"},
    {"Losning", "0", [](const SettingsValues& v) { return v.draw.showSolution == 0; }, "0"},
    {"Zoom", "1091", [](const SettingsValues& v) { return v.draw.zoomPercent == 1091 * 0.1; },
     "1091"},
    {"MasFont", "80", [](const SettingsValues& v) { return v.draw.fontSqueeze == 80; }, "80"},
    {"Pix", "/home/pictures",
     [](const SettingsValues& v) { return v.pictureDir == "/home/pictures"; }, "/home/pictures"},
    {"Midtstil", "257", [](const SettingsValues& v) { return v.draw.centreText == 1; }, "1"},
    {"Piltyk", "3", [](const SettingsValues& v) { return v.draw.arrowThickness == 3; }, "3"},
    {"Bogstavtyk", "700", [](const SettingsValues& v) { return v.draw.letterWeight == 700; },
     "700"},
    {"Stregtyk", "0", [](const SettingsValues& v) { return v.draw.lineThickness == 0; }, "0"},
    {"Sqeeze", "90", [](const SettingsValues& v) { return v.draw.squeeze == 90 * 0.01; }, "90"},
};

TEST(SettingsTable, EveryKeyReadsAndWritesBackThroughItsRow) {
    std::set<std::string> tested;
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.inFile);
        tested.insert(c.key);
        // Each row gets fresh values with the picture directory /registry, so no key's reading
        // carries over to the next row.
        SettingsValues values{DrawSettings{}, "/registry"};
        readSettingsSection(
            platform::Profile::fromText(std::string("[Opsat]\n") + c.key + "=" + c.inFile + "\n"),
            values);
        EXPECT_TRUE(c.read(values));
        // Writing into an empty profile means the key is present only if writeSettingsSection put
        // it there; otherwise the read returns (missing).
        platform::Profile written;
        writeSettingsSection(written, values);
        EXPECT_EQ(written.readString(kSettingsSection, c.key, "(missing)"), c.written);
    }
    // The key sets must match: every table key has a row above, and every row names a table key.
    std::set<std::string> inTable;
    for (const SettingsKey& k : settingsKeys()) inTable.insert(k.key);
    EXPECT_EQ(tested, inTable);
}

TEST(SettingsTable, AnEmptyFileWritesTheDefaultsInSaveSetupOrder) {
    SettingsValues values{DrawSettings{}, "/registry"};
    values.draw.lineThickness = 9;  // every field is read, none kept from before
    // An empty profile gives each drawing field its default, so Stregtyk is written as 1, not 9.
    readSettingsSection(platform::Profile{}, values);
    platform::Profile written;
    writeSettingsSection(written, values);
    // Keys follow the Save setup order with CRLF line ends. Pix is written from the /registry
    // value held before reading, and Zoom=1090 is 109.0 in tenths.
    EXPECT_EQ(written.toText(),
              "[Opsat]\r\nLosFont=Arial\r\nLedFont=Technical\r\nLedStor=20\r\nBredde=13\r\n"
              "Hojde=10\r\nLosning=1\r\nZoom=1090\r\nMasFont=100\r\nPix=/registry\r\n"
              "Midtstil=0\r\nPiltyk=1\r\nBogstavtyk=400\r\nStregtyk=1\r\nSqeeze=100\r\n");
}

TEST(SettingsTable, ValuesBeyondTheIntRangeAreWrittenSaturated) {
    SettingsValues values;
    values.draw.zoomPercent = 1e300;  // the general zoom takes any number
    values.draw.squeeze = -1e300;
    platform::Profile written;
    writeSettingsSection(written, values);
    // Zoom 1e300 in tenths clamps to the largest int. The squeeze of -1e300 clamps to the lowest
    // int, written here as -2147483647 - 1.
    EXPECT_EQ(written.readInt(kSettingsSection, "Zoom", 0), 2147483647);
    EXPECT_EQ(written.readInt(kSettingsSection, "Sqeeze", 0), -2147483647 - 1);
}

}  // namespace
}  // namespace render
