#include "drawing/output/writecrosswordimage.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "drawing/document/kztfile.h"
#include "drawing/output/pictureseparation.h"
#include "drawing/output/qimagedib.h"
#include "drawing/output/tests/testapplication.h"
#include "drawing/output/tiffbw.h"
#include "drawing/output/tiffcmyk.h"
#include "platform/messages.h"
#include "platform/testsupport/filesizelimit.h"
#include "platform/testsupport/tempfolder.h"

namespace output {
namespace {

class WriteCrosswordImageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { makeTestApplication<QGuiApplication>(); }
    WriteCrosswordImageTest() : view_(render::newCrosswordView(settings_)) {
        exportSettings_.width = 130;
        exportSettings_.height = 100;
    }
    WriteResult write(const std::string& path, bool clipboard = true) {
        ImageExportOptions options;
        options.useClipboard = clipboard;
        return WriteCrosswordImage(view_, 600, settings_, exportSettings_, path, options);
    }
    render::DrawSettings settings_;
    render::CrosswordView view_;
    ExportSettings exportSettings_;
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

TEST_F(WriteCrosswordImageTest, AFileThatCannotBeOpenedIsToldAndTheClipboardHoldsThePicture) {
    for (const int mode : {kBlackAndWhite, kColours}) {
        recorder_.shown.clear();
        QGuiApplication::clipboard()->clear();
        exportSettings_.colourMode = mode;
        EXPECT_EQ(write("/nonexistent-folder/cross.tif"), WriteResult::Failed);
        ASSERT_EQ(recorder_.shown.size(), 1u);
        EXPECT_EQ(recorder_.shown[0].text,
                  "Error on save - but the picture is on the clipboard\nThe folder does not "
                  "exist: /nonexistent-folder/");
        EXPECT_EQ(recorder_.shown[0].caption, "/nonexistent-folder/cross.tif");
        const QImage onClipboard = QGuiApplication::clipboard()->image();
        // Black and white: the picture painted into the TIFF's width of whole bytes.
        EXPECT_EQ(onClipboard.size(), QSize(mode == kBlackAndWhite ? 128 : 130, 100)) << mode;
    }
    EXPECT_EQ(view_.margin, 10) << "the window's margin is put back";
}

TEST_F(WriteCrosswordImageTest, TheCrosswordFillsTheImageWithIndependentScales) {
    // Half the proportional height: the grid's frame still reaches the bottom rows.
    exportSettings_.colourMode = kColours;
    exportSettings_.format = OutputFormat::Bmp;
    exportSettings_.background = {0, 0, 255};
    exportSettings_.height = 50;
    const platform::testing::TempFolder temp("stretch");
    const std::string path = temp / "stretch.bmp";
    ASSERT_EQ(write(path, false), WriteResult::Written);
    const QImage image(QString::fromStdString(path));
    ASSERT_EQ(image.size(), QSize(130, 50));
    const auto isBlue = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0x0000FF; };
    EXPECT_FALSE(isBlue(0, 49)) << "the frame reaches the bottom-left corner";
    EXPECT_FALSE(isBlue(129, 0)) << "and the top-right one";
    int blue = 0, yellow = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 130; ++x) {
            blue += isBlue(x, y);
            yellow += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
        }
    EXPECT_GT(blue, 130 * 50 / 2) << "the background shows inside the empty squares";
    EXPECT_EQ(yellow, 0) << "no cursor square in an exported image";
}

TEST_F(WriteCrosswordImageTest, BlackAndWhiteTiffHoldsTheWholeDrawingInItsWidth) {
    exportSettings_.colourMode = kBlackAndWhite;
    exportSettings_.width = 1063;  // the file keeps 1056 columns, whole bytes
    exportSettings_.height = 818;
    const platform::testing::TempFolder temp("bw");
    const std::string path = temp / "bw.tif";
    ASSERT_EQ(write(path, false), WriteResult::Written);
    const std::string bytes = platform::testing::readFile(path);
    const std::size_t header = bwTiffHeader(1056, 818).size();
    ASSERT_EQ(bytes.size(), header + 132u * 818u);
    EXPECT_EQ(bytes.substr(0, header),
              std::string(reinterpret_cast<const char*>(bwTiffHeader(1056, 818).data()), header));
    // The right frame line: black (a 1 bit) in the last columns of a middle row.
    const auto row = [&](int y) { return bytes.substr(header + 132u * y, 132); };
    const unsigned char lastByte = static_cast<unsigned char>(row(400).back());
    EXPECT_NE(lastByte & 0x0F, 0) << "the frame reaches the file's right edge";
}

// A write that fails half way (the file-size limit, as a full disk) is told and leaves the old
// file whole and no part of the new one; a TIFF beyond its 16-bit sizes is refused.
TEST_F(WriteCrosswordImageTest, FailedAndImpossibleWritesLeaveTheOldFile) {
    const platform::testing::TempFolder temp("failed");
    const std::string path = temp / "old.tif";
    platform::testing::writeFile(path, "old");
    exportSettings_.width = 1000;
    exportSettings_.height = 800;
    for (const int mode : {kBlackAndWhite, kColours}) {
        SCOPED_TRACE(mode);
        exportSettings_.colourMode = mode;
        recorder_.shown.clear();
        WriteResult result;
        {
            const platform::testing::FileSizeLimit limit(4096);
            result = write(path, false);
        }
        EXPECT_EQ(result, WriteResult::Failed);
        ASSERT_EQ(recorder_.shown.size(), 1u);
        EXPECT_EQ(recorder_.shown[0].text,
                  "Error on save\nThe file would be larger than this disk or the size limit "
                  "allows: " +
                      path);
        EXPECT_EQ(platform::testing::readFile(path), "old");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.dir()), {}), 1)
        << "no temporary file is left";

    recorder_.shown.clear();
    exportSettings_.width = kMaxTiffSide + 1;
    exportSettings_.height = 100;
    EXPECT_EQ(write(path, false), WriteResult::Refused);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].text,
              "A TIFF file can be at most 65535 pixels wide and high; this picture would be "
              "65536 x 100.");
    EXPECT_EQ(platform::testing::readFile(path), "old");
}

TEST(MonoDib, BlackStaysBlackWhiteStaysWhiteAndGreyIsDithered) {
    QImage image(64, 3, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < 64; ++x) {
        image.setPixel(x, 0, qRgb(0, 0, 0));                                   // a black line
        image.setPixel(x, 1, qRgb(128, 128, 128));                             // mid grey
        image.setPixel(x, 2, x < 32 ? qRgb(200, 0, 0) : qRgb(255, 255, 255));  // red frame, white
    }
    MonoDibOfImage dib(image, 300);
    const auto blackIn = [&](int y, int from, int to) {
        const unsigned char* row = dib.row(2 - y);  // bottom-up
        int black = 0;
        for (int x = from; x < to; ++x) black += (row[x / 8] & (0x80 >> (x % 8))) == 0;
        return black;
    };
    EXPECT_EQ(blackIn(0, 0, 64), 64);
    EXPECT_EQ(blackIn(1, 0, 64), 32) << "half of a mid-grey area is black";
    EXPECT_EQ(blackIn(2, 0, 32), 32) << "coloured lines stay solid";
    EXPECT_EQ(blackIn(2, 32, 64), 0);
}

// Every pixel against the dithering rule: luminance (thousandths) below 64 000 plus a step of
// the 4 x 4 matrix is black. Runs of one tone crossing the matrix' columns, tones changing
// mid-run, rows in all four phases, a width that is no multiple of 8.
TEST(MonoDib, EachPixelFollowsTheMatrixWhateverRunItIsIn) {
    constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    QImage image(37, 9, QImage::Format_RGB32);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 37; ++x) {
            const int tone = 40 + ((x / 5 + y) * 23) % 180;
            image.setPixel(x, y, qRgb(tone, (tone + 7) % 256, tone / 2));
        }
    MonoDibOfImage dib(image, 300);
    for (int y = 0; y < 9; ++y) {
        const unsigned char* row = dib.row(8 - y);
        for (int x = 0; x < 37; ++x) {
            const QRgb p = image.pixel(x, y);
            const int luminance = qRed(p) * 299 + qGreen(p) * 587 + qBlue(p) * 114;
            const bool black = luminance < 64000 + 128000 * (2 * kBayer[y % 4][x % 4] + 1) / 32;
            EXPECT_EQ((row[x / 8] & (0x80 >> (x % 8))) == 0, black) << x << ", " << y;
        }
    }
}

TEST_F(WriteCrosswordImageTest, ABitmapBeyondTheLimitIsRefusedWithTheCreationMessage) {
    exportSettings_.width = 100000;
    exportSettings_.height = 100000;
    const platform::testing::TempFolder temp("big");
    EXPECT_EQ(write(temp / "big.tif"), WriteResult::Refused);
    ASSERT_EQ(recorder_.shown.size(), 1u);
    EXPECT_EQ(recorder_.shown[0].caption, "Creation error");
    EXPECT_EQ(recorder_.shown[0].text.rfind(
                  "Could Not Create Bitmap\nProbably insufficient memory \nBye", 0),
              0u);
}

}  // namespace
}  // namespace output

namespace output {
namespace {

// A 24-bit bitmap block of one colour, as a picture holds it (no file header).
std::vector<unsigned char> solidBitmap(int width, int height, unsigned char r, unsigned char g,
                                       unsigned char b) {
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::vector<unsigned char> block(40 + static_cast<std::size_t>(rowBytes) * height, 0);
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) block[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, static_cast<std::uint32_t>(width));
    put32(8, static_cast<std::uint32_t>(height));
    block[12] = 1;
    block[14] = 24;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* pixel = &block[40 + static_cast<std::size_t>(y) * rowBytes + x * 3];
            pixel[0] = b, pixel[1] = g, pixel[2] = r;
        }
    return block;
}

// The bundled example without its picture, exported in colour; the painted image is taken
// from the clipboard.
class CmykPictureExportTest : public WriteCrosswordImageTest {
protected:
    CmykPictureExportTest() {
        const std::string source = TRELMO_SOURCE_DIR;
        EXPECT_EQ(document::Load(view_.doc, source + "/examples/sample13x10.kzt", source),
                  document::LoadResult::Loaded);
        view_.doc.pictures.clear();  // the example's own heart: each test places its pictures
        exportSettings_.colourMode = kColours;
        exportSettings_.width = 1040;
        exportSettings_.height = 800;
    }
    // A picture of the crossword maker's yellow anchored at `column`, `row` (counted from 0).
    void placeYellowPicture(int column, int row, float size) {
        document::Tegning picture;
        picture.column = column;
        picture.row = row;
        picture.relWidth = picture.relHeight = size;
        picture.bitmap = solidBitmap(7, 5, 245, 200, 20);
        view_.doc.pictures.push_back(picture);
    }
    // Exports in `format` to `path` and gives the painted image.
    QImage exportTo(const std::string& path, OutputFormat format) {
        exportSettings_.format = format;
        EXPECT_EQ(write(path), WriteResult::Written);
        return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }
    const platform::testing::TempFolder temp_{"cmykpictures"};
};

Cmyk inkAt(const std::string& tiff, const QImage& image, int x, int y) {
    const std::size_t at = 170 + (static_cast<std::size_t>(y) * image.width() + x) * 4;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(tiff[at + i]); };
    return {byte(0), byte(1), byte(2), byte(3)};
}

// Squares of 80 x 80 pixels. One picture over square 2,2 (counted from 1) and half of the
// squares right of and below it, where lines and text stay beside it; one overlapping it at
// square 3,3 and one far from both.
TEST_F(CmykPictureExportTest, APicturesYellowIsMostlyYellowInkAndTheDrawingKeepsItsInks) {
    placeYellowPicture(1, 1, 1.5f);
    placeYellowPicture(2, 2, 1.0f);
    placeYellowPicture(11, 8, 1.0f);
    const std::string path = temp_ / "picture.tif";
    const QImage image = exportTo(path, OutputFormat::Tiff);
    const std::string tiff = platform::testing::readFile(path);
    ASSERT_EQ(tiff.size(), 170u + 1040u * 800u * 4u);

    const Cmyk yellowInk = pictureToCmyk(245, 200, 20);
    EXPECT_EQ(yellowInk.c, 0);
    EXPECT_GE(yellowInk.y, 220) << "mostly yellow";
    EXPECT_LE(yellowInk.k, 20) << "little black";
    EXPECT_LE(yellowInk.m, 60);
    // Every yellow pixel is the picture's (the drawing has no such colour); every other pixel,
    // lines and text beside the picture too, has the drawing's ink.
    int yellow = 0, blackNearPicture = 0;
    const QRect nearPicture(40, 40, 160, 160);  // square 2,2 and its neighbours at 80 px
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const Cmyk ink = inkAt(tiff, image, x, y);
            if ((pixel & 0xFFFFFF) == 0xF5C814) {
                ++yellow;
                ASSERT_EQ(ink, yellowInk) << x << ", " << y;
                continue;
            }
            const Cmyk drawing = pixelToCmyk(static_cast<unsigned char>(qBlue(pixel)),
                                             static_cast<unsigned char>(qGreen(pixel)),
                                             static_cast<unsigned char>(qRed(pixel)), 0);
            ASSERT_EQ(ink, drawing) << x << ", " << y;
            blackNearPicture += nearPicture.contains(x, y) && drawing == Cmyk{0, 0, 0, 255};
        }
    // 120 x 120 and 80 x 80 pixels overlapping in 40 x 40, and 80 x 80.
    const int expected = 120 * 120 + 80 * 80 - 40 * 40 + 80 * 80;
    EXPECT_GT(yellow, expected * 95 / 100);
    EXPECT_LT(yellow, expected * 105 / 100);
    EXPECT_GT(blackNearPicture, 500) << "the lines and letters around it are pure black";
}

TEST_F(CmykPictureExportTest, FindingThePicturesLeavesThePaintedImageAsItWas) {
    placeYellowPicture(1, 1, 1.5f);
    const QImage forTiff = exportTo(temp_ / "picture.tif", OutputFormat::Tiff);
    const QImage forBmp = exportTo(temp_ / "picture.bmp", OutputFormat::Bmp);
    EXPECT_EQ(forTiff, forBmp) << "the clipboard gets the picture as painted";
}

// Without pictures the file is the ink rules' conversion of the painted image, as before.
TEST_F(CmykPictureExportTest, WithoutPicturesEveryPixelHasTheDrawingsInk) {
    const std::string path = temp_ / "plain.tif";
    const QImage image = exportTo(path, OutputFormat::Tiff);
    ColourDibOfImage dib(image, 300);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(writeCmykTiff(file, image.width(), image.height(), dib, 300), WriteResult::Written);
    std::rewind(file);
    std::string expected;
    for (int ch; (ch = std::fgetc(file)) != EOF;) expected.push_back(static_cast<char>(ch));
    std::fclose(file);
    EXPECT_EQ(platform::testing::readFile(path), expected);
}

}  // namespace
}  // namespace output
