/*
 * Checks the export model's text helpers and TiffDiaModel's handling of its record, `trans`,
 * against the shared ExportSettings and the working directory. The fixture makes a temporary
 * folder holding a sub directory and four files, and makes it the process's current directory,
 * because the model lists, deletes and creates entries there; TearDown changes back. Each test
 * calls open() to fill `trans` and edits it as the dialog's fields would. It then calls update(),
 * ok(), apply(), deleteFile() or a directory call and checks `trans`, settings_ and the messages
 * the recorder caught, whose `answers` supply replies to questions.
 */
#include "drawing/output/tiffdiamodel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "drawing/output/tiffbw.h"
#include "platform/messages.h"
#include "platform/testsupport/tempfolder.h"

namespace output {
namespace {

namespace fs = std::filesystem;

TEST(TiffDiaTexts, MillimetresFillAndZoom) {
    // 1912 pixels at 300 dpi are 1912 / 300 × 25.4 = 161.88 mm, shown as 161.8: the second decimal
    // is cut, not rounded.
    EXPECT_EQ(millimetreText(1912, 300), "161.8");
    EXPECT_EQ(millimetreText(300, 300), "25.4");
    EXPECT_EQ(fillText(1912, 956, 100), "200.0");
    EXPECT_EQ(fillText(956, 956, 50), "50.0");
    // Below 20 % the window's zoom is returned unchanged; from 20 % on, the percentage becomes the
    // factor, so 20 gives 0.2.
    EXPECT_EQ(zoomAfterOk(19, 1.09), 1.09) << "19 % leaves the window's zoom";
    EXPECT_FLOAT_EQ(static_cast<float>(zoomAfterOk(20, 1.09)), 0.2f);
    // The height keeps the grid's ratio: 1912 × 10 / 13 = 1470.8 gives 1470, and dividing by the
    // third figure 0.5 gives 2941.5, so 2941; both truncate.
    EXPECT_EQ(proposedHeight(1912, {13, 10, 1.0}), 1470);
    EXPECT_EQ(proposedHeight(1912, {13, 10, 0.5}), 2941);
    // fieldValue reads at most the given count of characters, so 8 digits read with 5 give 12345.
    EXPECT_EQ(fieldValue("12345678", 5), 12345);
}

// A text after the last dot of the file name is kept whatever the format ("a.b" stays), a trailing
// dot or no dot gets the format's extension, and a dot in a directory name does not count.
TEST(completeFileName, KeepsRealExtensionsAndAddsTheFormats) {
    struct Case {
        const char* name;
        OutputFormat format;
        const char* expected;
    };
    const Case cases[] = {
        {"cross", OutputFormat::Tiff, "cross.tif"},
        {"cross.", OutputFormat::Tiff, "cross.tif"},
        {"cross.bmp", OutputFormat::Tiff, "cross.bmp"},
        {"a.b", OutputFormat::Bmp, "a.b"},
        {"cross", OutputFormat::Bmp, "cross.bmp"},
        {"dir.d/cross", OutputFormat::Tiff, "dir.d/cross.tif"},
    };
    for (const Case& c : cases) EXPECT_EQ(completeFileName(c.name, c.format), c.expected) << c.name;
}

class TiffDiaModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = fs::current_path();
        fs::create_directories(dir_ / "sub");
        // The files below are made after the change, so they land in dir_.
        fs::current_path(dir_);
        for (const char* name : {"one.tif", "TWO.TIF", "three.bmp", "note.txt"})
            std::ofstream(name) << "x";
    }
    // Restores the directory so later tests do not run inside the temporary folder.
    void TearDown() override { fs::current_path(before_); }
    // A 13 x 10 crossword at zoom 1.09, squares of 50, a window 956 wide.
    ExportWindowFacts window_{13, 10, 1.0, 1.09, 50, 956};
    ExportSettings settings_;
    TiffDiaModel model_{settings_, window_};
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
    // temp_ must be declared before dir_, which is initialised from it in member order; before_ is
    // set only in SetUp.
    platform::testing::TempFolder temp_{"tiffdia-test"};
    const fs::path dir_ = temp_.fsPath();
    fs::path before_;
};

TEST_F(TiffDiaModelTest, OpeningFillsTheRecordFromTheSettingsAndTheWindow) {
    settings_.colourMode = kColours;
    model_.open();
    // The window's zoom 1.09 shows as the percentage 109.
    EXPECT_EQ(model_.trans.zoom, "109");
    EXPECT_EQ(model_.trans.width, "1912");
    EXPECT_EQ(model_.trans.height, "1470");
    EXPECT_EQ(model_.trans.widthMm, "161.8");
    EXPECT_EQ(model_.trans.fill, "504");
    EXPECT_EQ(model_.trans.resolution, "300");
    EXPECT_TRUE(model_.trans.tiff);
    // After a colour export the B/W button is preselected.
    EXPECT_TRUE(model_.trans.blackAndWhite) << "B/W preselected after a colour export";
    // Only the two TIFF files are listed, whatever the case of the extension, and "TWO.TIF" sorts
    // before "one.tif" by character code.
    EXPECT_EQ(model_.trans.fileNames, (std::vector<std::string>{"TWO.TIF", "one.tif"}));
    EXPECT_EQ(model_.trans.filter, fs::current_path().string() + "/*.tif");
    ASSERT_GE(model_.trans.directories.size(), 3u);
    // The directory list starts with "..", then the sub directories, and ends with the root.
    EXPECT_EQ(model_.trans.directories[0], "..");
    EXPECT_EQ(model_.trans.directories[1], "sub");
    EXPECT_EQ(model_.trans.directories.back(), "/");
}

TEST_F(TiffDiaModelTest, UpdateChecksWidthThenZoomAndStoresWhatItPassed) {
    struct Case {
        const char* name;
        const char* width;
        const char* zoom;
        const char* message;  // nullptr: accepted
        int widthAfter;
    };
    const Case cases[] = {
        {"width 15", "15", "100", "The value Horizontal width has to be in between 16 and 100000",
         1912},
        {"width 16", "16", "100", nullptr, 16},
        {"zoom 9", "100", "9", "The value Zoom has to be in between 10 and 5000", 100},
        {"zoom 10", "100", "10", nullptr, 100},
        {"zoom 5000", "100", "5000", nullptr, 100},
        {"zoom 5001", "100", "5001", "The value Zoom has to be in between 10 and 5000", 100},
    };
    // Each pass reopens and puts settings_.width back to 1912, so a widthAfter of 1912 shows the
    // width was not stored.
    for (const Case& c : cases) {
        model_.open();
        recorder_.shown.clear();
        settings_.width = 1912;
        model_.trans.width = c.width;
        model_.trans.zoom = c.zoom;
        model_.trans.resolution = "150";
        // The bounds are inclusive: 16..100000 for the width and 10..5000 for the zoom. The
        // resolution is stored before any check, and the width before the zoom is checked, which
        // is why the zoom rows end with width 100.
        EXPECT_EQ(model_.update(), c.message == nullptr) << c.name;
        EXPECT_EQ(settings_.resolution, 150) << c.name << ": the resolution is stored first";
        EXPECT_EQ(settings_.width, c.widthAfter) << c.name << ": a refused zoom keeps the width";
        if (c.message) {
            ASSERT_EQ(recorder_.shown.size(), 1u) << c.name;
            EXPECT_EQ(recorder_.shown[0].text, c.message);
            EXPECT_EQ(recorder_.shown[0].caption, "Wrong input");
        }
    }
}

TEST_F(TiffDiaModelTest, UpdateRecomputesTheDerivedTexts) {
    model_.open();
    model_.trans.zoom = "100";
    ASSERT_TRUE(model_.update());
    // At zoom 100 the fill is 1912 / 956 × 100 = 200.0; the height stays 1470, and 1470 / 300 ×
    // 25.4 = 124.46 mm shows as 124.4.
    EXPECT_EQ(model_.trans.fill, "200.0");
    EXPECT_EQ(model_.trans.height, "1470");
    EXPECT_EQ(model_.trans.heightMm, "124.4");
}

TEST_F(TiffDiaModelTest, OkChecksTheResolution) {
    // The DPI bounds 10 and 9999 are inclusive; each refusal records one message.
    for (const auto& [text, accepted] : {std::pair{"9", false}, std::pair{"10", true},
                                         std::pair{"9999", true}, std::pair{"10000", false}}) {
        model_.open();
        recorder_.shown.clear();
        model_.trans.resolution = text;
        EXPECT_EQ(model_.ok(), accepted) << text;
        if (!accepted) {
            ASSERT_EQ(recorder_.shown.size(), 1u);
            EXPECT_EQ(recorder_.shown[0].text, "The value DPI has to be in between 10 and 9999");
        }
    }
    // The last accepted value, 9999, is what open() shows; the refused 10000 was not stored.
    model_.open();
    EXPECT_EQ(model_.trans.resolution, "9999") << "shown again at the next opening";
}

TEST_F(TiffDiaModelTest, ApplyTakesTheFieldsAsTypedAndAllMeansBmp) {
    model_.open();
    // apply() takes the height field as typed, without an update() recomputing it.
    model_.trans.height = "735";  // typed by hand, no Update
    model_.selectFilter(FileFilter::All);
    model_.trans.tiff = model_.trans.bmp = false;  // "All" switches both buttons off
    model_.trans.blackAndWhite = false;
    model_.trans.colours = true;
    model_.trans.fileName = "cross";
    double zoom = 1.09;
    // With neither format button on, apply() picks BMP and completes the name to cross.bmp; the
    // listing then shows every file of the folder, with the sub directory not counted.
    EXPECT_EQ(model_.apply(zoom), "cross.bmp");
    EXPECT_EQ(settings_.height, 735);
    EXPECT_EQ(settings_.format, OutputFormat::Bmp);
    EXPECT_EQ(settings_.colourMode, kColours);
    EXPECT_EQ(model_.trans.fileNames.size(), 4u) << "All lists every file";
}

TEST_F(TiffDiaModelTest, DeleteAsksThenRefillsWithEachRemainingFileOnce) {
    model_.open();
    model_.trans.fileName = "one.tif";
    // The queued Yes is the recorder's reply to the confirmation question.
    recorder_.answers = {platform::Answer::Yes};
    model_.deleteFile();
    EXPECT_EQ(recorder_.shown[0].caption, "Do you want to delete ?");
    EXPECT_FALSE(fs::exists("one.tif"));
    EXPECT_EQ(model_.trans.fileNames, (std::vector<std::string>{"TWO.TIF"}));
    EXPECT_EQ(model_.trans.fileName, "") << "the file box is emptied: OK would make it again";
    recorder_.shown.clear();
    model_.trans.fileName = "gone.tif";
    recorder_.answers = {platform::Answer::Yes};
    // A missing file gives the question and then an error message whose text starts with a fixed
    // part and goes on with an error code.
    model_.deleteFile();
    ASSERT_EQ(recorder_.shown.size(), 2u);
    EXPECT_EQ(recorder_.shown[1].caption, "Error in delete");
    EXPECT_EQ(recorder_.shown[1].text.rfind("Error - No deleting\nErr_kode ", 0), 0u);
}

TEST_F(TiffDiaModelTest, DirectoriesAreEnteredAndMade) {
    model_.open();
    // chooseDirectory changes the process's working directory; the empty sub directory gives an
    // empty listing.
    model_.chooseDirectory("sub");
    EXPECT_EQ(fs::current_path(), dir_ / "sub");
    EXPECT_TRUE(model_.trans.fileNames.empty());
    model_.selectFilter(FileFilter::Bmp);
    model_.trans.fileName = "cross.bmp";
    // The name is cut to its first 11 characters before the directory is made, the file box is
    // emptied, and the listing goes back to TIFF though BMP was selected.
    model_.newDirectory("brandnewdirectory");
    EXPECT_EQ(model_.trans.fileName, "");
    EXPECT_TRUE(fs::is_directory("brandnewdir")) << "cut to 11 characters";
    EXPECT_TRUE(model_.trans.tiff) << "the TIFF listing follows";
}

TEST_F(TiffDiaModelTest, ViewHeaderShowsTheDirectoryOrTheFileHeader) {
    {
        std::ofstream out("h.tif", std::ios::binary);
        // A B/W TIFF header for a 16 × 2 image is written under a .tif name for viewHeader to
        // read.
        const auto header = bwTiffHeader(16, 2);
        out.write(reinterpret_cast<const char*>(header.data()), static_cast<long>(header.size()));
    }
    model_.trans.fileName = "h.tif";
    model_.viewHeader();
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].caption, "IFD");
    const std::string& text = recorder_.shown[0].text;
    // The text begins with the entry count, then has one numbered line per entry giving tag, type,
    // count and value.
    EXPECT_EQ(text.rfind("EntryCount 11\n0: Tag: 255, Type: 3, len: 1, val: 1\n1: Tag: 256, "
                         "Type: 3, len: 1, val: 16\n",
                         0),
              0u);
    // The numbered lines run to 13 with 11 entries, so three lines follow the last entry (number
    // 10) and none is numbered 14.
    EXPECT_NE(text.find("\n13: Tag: "), std::string::npos) << "three lines past the entries";
    EXPECT_EQ(text.find("\n14: "), std::string::npos);
    recorder_.shown.clear();
    // Only h.tif exists, so the name in upper case leads to no message at all.
    model_.trans.fileName = "h.TIF";  // letter case counts
    model_.viewHeader();
    EXPECT_TRUE(recorder_.shown.empty());
    // bmpHeaderText reads the fields little-endian: 0x3E gives size 62 and 0x36 gives the offset
    // 54.
    EXPECT_EQ(bmpHeaderText({'B', 'M', 0x3E, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0}),
              "Type BM\nSize 62\nRes1 0\nRes2 0\nOffbit 54");
}

}  // namespace
}  // namespace output
