/*
 * Checks the image writers and their two colour-to-ink conversions: pixelToCmyk for the drawing
 * and pictureToCmyk for pictures, which the CMYK writer applies to pixels a PictureMask marks.
 * Each writer test builds a MemoryDib row by row and writes it to a std::tmpfile. It reads the
 * bytes back with readAll, compares the header with a stored template and checks pixels at
 * computed offsets, using at32 for little-endian 32-bit fields. DIB row 0 is the bottom row, while
 * the TIFF files must start with the top one, so the expected offsets invert the row. Refused DIBs
 * must leave the file empty and record two messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/output/bmpfile.h"
#include "drawing/output/dibrefusal.h"
#include "drawing/output/pictureseparation.h"
#include "drawing/output/tiffbw.h"
#include "drawing/output/tiffcmyk.h"
#include "platform/messages.h"

namespace output {
namespace {

// A colour given as red, green and blue, with the four ink values expected for it.
struct InkCase {
    const char* name;
    unsigned char r, g, b;
    Cmyk expected;
};

// Every example of the ink rules, with a row for each rule that decides.
const InkCase kInkCases[] = {
    {"white", 255, 255, 255, {0, 0, 0, 0}},
    {"black", 0, 0, 0, {0, 0, 0, 255}},
    {"mid grey", 128, 128, 128, {0, 0, 0, 127}},
    {"red", 255, 0, 0, {0, 255, 255, 0}},
    {"green", 0, 255, 0, {255, 0, 255, 0}},
    {"blue", 0, 0, 255, {255, 255, 0, 0}},
    {"yellow", 255, 255, 0, {0, 0, 255, 0}},
    {"saturated pink becomes white", 255, 0, 128, {0, 0, 0, 0}},
    {"mixed colour with m 100", 100, 150, 200, {100, 0, 50, 250}},
    {"blue-green pair with little red: cyan", 10, 180, 180, {180, 0, 0, 0}},
    {"strong blue with weak others", 50, 60, 255, {255, 255, 0, 0}},
    {"strong green with weak others", 50, 255, 60, {255, 0, 255, 0}},
    {"strong red with weak others", 255, 50, 60, {0, 255, 255, 0}},
    {"rule 8 green", 0x35, 0xB5, 0x45, {170, 0, 220, 0}},
    {"rule 9 brown", 0xB5, 0x95, 0x35, {60, 90, 200, 30}},
    {"rule 10 light green", 60, 170, 60, {188, 0, 234, 0}},
    {"dark colour below 11 stays white", 5, 30, 80, {0, 0, 0, 0}},
};

TEST(PixelToCmyk, InkRules) {
    for (const InkCase& c : kInkCases) {
        // pixelToCmyk takes the DIB's byte order: blue, green, red and a fourth byte, here 0.
        EXPECT_EQ(pixelToCmyk(c.b, c.g, c.r, 0), c.expected) << c.name;
    }
}

// The pictures' separation: the same colours give other inks than the drawing's rules.
const InkCase kSeparationCases[] = {
    {"white takes no ink", 255, 255, 255, {0, 0, 0, 0}},
    {"black is K alone", 0, 0, 0, {0, 0, 0, 255}},
    {"mid grey is K alone", 128, 128, 128, {0, 0, 0, 127}},
    {"light grey is K alone", 230, 230, 230, {0, 0, 0, 25}},
    {"dark grey is K alone", 1, 1, 1, {0, 0, 0, 254}},
    {"red", 255, 0, 0, {0, 255, 255, 0}},
    {"green", 0, 255, 0, {255, 0, 255, 0}},
    {"blue", 0, 0, 255, {255, 255, 0, 0}},
    {"yellow", 255, 255, 0, {0, 0, 255, 0}},
    {"cyan", 0, 255, 255, {255, 0, 0, 0}},
    {"magenta", 255, 0, 255, {0, 255, 0, 0}},
    {"dark red keeps full inks under K", 128, 0, 0, {0, 255, 255, 127}},
    {"the crossword maker's yellow", 245, 200, 20, {0, 47, 234, 10}},
    {"orange", 255, 128, 0, {0, 127, 255, 0}},
    {"pale blue", 200, 220, 255, {55, 35, 0, 0}},
};

TEST(PictureToCmyk, SeparatesWithGreyComponentReplacement) {
    for (const InkCase& c : kSeparationCases) {
        // pictureToCmyk takes red, green and blue in that order, unlike pixelToCmyk.
        EXPECT_EQ(pictureToCmyk(c.r, c.g, c.b), c.expected) << c.name;
    }
}

// Printed over each other, the inks give back every component within rounding: no colour
// drifts towards black as the drawing's ink rules make it.
TEST(PictureToCmyk, InksGiveBackTheColourOverTheWholeCube) {
    // Steps of 5 reach both 0 and 255 (51 × 5), so the cube's corners are among the 52³ colours
    // checked.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const Cmyk ink =
                    pictureToCmyk(static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                  static_cast<unsigned char>(b));
                // Grey component replacement: the common part of C, M and Y is carried by K, so at
                // least one of them is 0.
                ASSERT_EQ(std::min({ink.c, ink.m, ink.y}), 0) << r << ' ' << g << ' ' << b;
                // The light a component gets through an ink and K, on a 0..255 scale: for dark
                // red's inks {0, 255, 255, 127}, red gets (255 − 0) × (255 − 127) / 255 = 128.
                const auto light = [&ink](int inkValue) {
                    return (255.0 - inkValue) * (255.0 - ink.k) / 255.0;
                };
                // A tolerance of 1 allows for rounding the inks to whole bytes.
                ASSERT_NEAR(light(ink.c), r, 1.0) << r << ' ' << g << ' ' << b;
                ASSERT_NEAR(light(ink.m), g, 1.0) << r << ' ' << g << ' ' << b;
                ASSERT_NEAR(light(ink.y), b, 1.0) << r << ' ' << g << ' ' << b;
            }
}

std::vector<unsigned char> readAll(std::FILE* file) {
    // The flush makes the writer's buffered bytes readable, and the rewind starts the read at byte
    // 0; the whole file is returned, and an empty file gives an empty vector.
    std::fflush(file);
    std::rewind(file);
    std::vector<unsigned char> bytes;
    int ch;
    while ((ch = std::fgetc(file)) != EOF) bytes.push_back(static_cast<unsigned char>(ch));
    return bytes;
}

std::uint32_t at32(const std::vector<unsigned char>& b, std::size_t i) {
    // The top byte is widened before shifting because a byte of 0x80 or more moved 24 bits in an
    // int would overflow.
    return b[i] | b[i + 1] << 8 | b[i + 2] << 16 | static_cast<std::uint32_t>(b[i + 3]) << 24;
}

// Header, then the directory's entries as (tag, type, count, value), next directory and tail.
const std::vector<unsigned char> kCmykHeader1000x10At300 = {
    0x49, 0x49, 0x2A, 0x00, 0x08, 0x00, 0x00, 0x00, 0x0B, 0x00, 0xFF, 0x00, 0x03, 0x00, 0x01, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0xE8, 0x03,
    0x00, 0x00, 0x01, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x02, 0x01,
    0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x92, 0x00, 0x00, 0x00, 0x03, 0x01, 0x03, 0x00, 0x01, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x06, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x05, 0x00,
    0x00, 0x00, 0x11, 0x01, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00, 0xAA, 0x00, 0x00, 0x00, 0x15, 0x01,
    0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x1A, 0x01, 0x05, 0x00, 0x01, 0x00,
    0x00, 0x00, 0x9A, 0x00, 0x00, 0x00, 0x1B, 0x01, 0x05, 0x00, 0x01, 0x00, 0x00, 0x00, 0xA2, 0x00,
    0x00, 0x00, 0x1C, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x08, 0x00, 0x08, 0x00, 0x08, 0x00, 0x08, 0x00, 0x2C, 0x01, 0x00, 0x00, 0x01, 0x00,
    0x00, 0x00, 0x2C, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
};

// The B/W template for a 1000 × 10 image, compared with the first 162 bytes of a written file.
const std::vector<unsigned char> kBwHeader1000x10 = {
    0x49, 0x49, 0x2A, 0x00, 0x08, 0x00, 0x00, 0x00, 0x0B, 0x00, 0xFF, 0x00, 0x03, 0x00, 0x01,
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00,
    0xE8, 0x03, 0x00, 0x00, 0x01, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00,
    0x00, 0x02, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x03, 0x01,
    0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x06, 0x01, 0x03, 0x00, 0x01,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0x01, 0x04, 0x00, 0x01, 0x00, 0x00, 0x00,
    0xA2, 0x00, 0x00, 0x00, 0x15, 0x01, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
    0x00, 0x1A, 0x01, 0x05, 0x00, 0x01, 0x00, 0x00, 0x00, 0x92, 0x00, 0x00, 0x00, 0x1B, 0x01,
    0x05, 0x00, 0x01, 0x00, 0x00, 0x00, 0x9A, 0x00, 0x00, 0x00, 0x1C, 0x01, 0x03, 0x00, 0x01,
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00,
    0x01, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
};

class TiffWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own temporary file, closed in TearDown, which also removes it.
        file_ = std::tmpfile();
        ASSERT_NE(file_, nullptr);
    }
    void TearDown() override { std::fclose(file_); }
    std::FILE* file_ = nullptr;
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

TEST_F(TiffWriterTest, CmykFileHasTheTemplateAndTopRowFirst) {
    // 32 bits a pixel: 1000 × 10 × 4 = 40000 bytes of ink after the 170-byte header give 40170.
    MemoryDib dib(1000, 10, 32);
    // The top row (the DIB's last) black, everything else white.
    for (int y = 0; y < 10; ++y) {
        unsigned char* row = dib.mutableRow(y);
        for (int x = 0; x < 1000; ++x) {
            const unsigned char v = y == 9 ? 0 : 255;
            row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = v;
        }
    }
    ASSERT_EQ(writeCmykTiff(file_, 1000, 10, dib, 300), WriteResult::Written);
    const auto bytes = readAll(file_);
    ASSERT_EQ(bytes.size(), 40170u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 170),
              kCmykHeader1000x10At300);
    // The inks are stored C, M, Y, K, so K is the highest byte when read little-endian: 0xFF000000
    // is black made of K alone.
    EXPECT_EQ(at32(bytes, 170), 0xFF000000u) << "top-left pixel black: K only";
    // Offset 170 + 4000 is the first pixel of the second file row, one row of 1000 × 4 bytes on.
    EXPECT_EQ(at32(bytes, 170 + 4000), 0u) << "second row white";
    EXPECT_TRUE(recorder_.shown.empty());
}

// A CMYK file of `dib`: after the header, each pixel's own ink, rows top first.
void expectEveryPixelsInk(const std::vector<unsigned char>& bytes, MemoryDib& dib, int width,
                          int height) {
    // The size is checked first, so every offset read below lies inside the vector.
    ASSERT_EQ(bytes.size(), 170u + static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // File row y is DIB row height − 1 − y, because the file starts with the top row.
        const unsigned char* pixel = dib.row(height - 1 - y);
        for (int x = 0; x < width; ++x, pixel += 4) {
            // The expected ink uses all four DIB bytes, the fourth included.
            const Cmyk expected = pixelToCmyk(pixel[0], pixel[1], pixel[2], pixel[3]);
            const std::size_t at = 170 + (static_cast<std::size_t>(y) * width + x) * 4;
            const Cmyk written{bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
            ASSERT_EQ(written, expected) << "row " << y << ", column " << x;
        }
    }
}

// Runs of equal pixels share one conversion: a run that goes on past a row's end, colours one
// step apart in a single byte and rows written a batch at a time (150 rows of 1000 pixels: more
// than one batch, the last one short) must still give every pixel its own ink, rows top first,
// progress told once per row.
TEST_F(TiffWriterTest, CmykRunsAndRowBatchesGiveEachPixelItsOwnInk) {
    constexpr int kWidth = 1000, kHeight = 150;
    const unsigned char kPalette[][4] = {
        {0, 0, 0, 0}, {100, 150, 200, 0}, {255, 255, 255, 0}, {101, 150, 200, 0}, {0, 0, 255, 0}};
    MemoryDib dib(kWidth, kHeight, 32);
    for (int y = 0; y < kHeight; ++y) {
        unsigned char* row = dib.mutableRow(y);
        for (int x = 0; x < kWidth; ++x) {
            // Runs of 7 pixels, numbered across rows, so runs wrap from one row into the next.
            const auto& colour = kPalette[((y * kWidth + x) / 7 + y % 3) % 5];
            std::copy(colour, colour + 4, row + 4 * x);
        }
    }
    std::vector<int> told;
    ASSERT_EQ(writeCmykTiff(file_, kWidth, kHeight, dib, 300,
                            [&](int done, int total) {
                                EXPECT_EQ(total, kHeight);
                                told.push_back(done);
                            }),
              WriteResult::Written);
    const auto bytes = readAll(file_);
    expectEveryPixelsInk(bytes, dib, kWidth, kHeight);
    ASSERT_EQ(told.size(), static_cast<std::size_t>(kHeight));
    for (int y = 0; y < kHeight; ++y) EXPECT_EQ(told[y], y + 1);
}

// Colours met again after others (a picture's, a pattern's) take their ink from the writer's
// table of colours seen: thousands of colours, each written twice in another order so that
// table slots are both found again and taken over, still give every pixel its own ink.
TEST_F(TiffWriterTest, CmykColoursMetAgainKeepTheirOwnInk) {
    constexpr int kWidth = 4096, kHeight = 2;
    MemoryDib dib(kWidth, kHeight, 32);
    for (int y = 0; y < kHeight; ++y) {
        unsigned char* row = dib.mutableRow(y);
        for (int x = 0; x < kWidth; ++x) {
            // The multiplier is odd and 4096 divides 2³², so the product taken modulo 4096 maps
            // 0..4095 onto itself: the second row holds the first row's colours in another order.
            const int colour = y == 0 ? x : (x * 2654435761u) % kWidth;
            row[4 * x] = static_cast<unsigned char>(colour * 7);
            row[4 * x + 1] = static_cast<unsigned char>(colour >> 4);
            row[4 * x + 2] = static_cast<unsigned char>(colour * 3 + 1);
            // Some pixels get a nonzero fourth byte, which pixelToCmyk also receives.
            row[4 * x + 3] = static_cast<unsigned char>(colour % 3 == 0 ? 0 : colour >> 8);
        }
    }
    // The empty callback asks for no progress reports.
    ASSERT_EQ(writeCmykTiff(file_, kWidth, kHeight, dib, 300, {}), WriteResult::Written);
    const auto bytes = readAll(file_);
    expectEveryPixelsInk(bytes, dib, kWidth, kHeight);
}

// The pixels of a picture mask take the pictures' separation, all others the ink rules: runs
// at a row's start and end, two runs in one row added right first, a run reaching past the bitmap's
// width and a row of the mask beyond its height. An empty mask writes the same bytes as none.
TEST_F(TiffWriterTest, CmykPictureMaskSeparatesItsPixelsAsPictures) {
    constexpr int kWidth = 40, kHeight = 6;
    // Even columns are grey and odd ones yellow, so each span of the mask covers both colours.
    const unsigned char kYellow[4] = {20, 200, 245, 0};  // blue, green, red, 0
    const unsigned char kGrey[4] = {128, 128, 128, 0};
    MemoryDib dib(kWidth, kHeight, 32);
    for (int y = 0; y < kHeight; ++y) {
        unsigned char* row = dib.mutableRow(y);
        for (int x = 0; x < kWidth; ++x) std::copy_n(x % 2 ? kYellow : kGrey, 4, row + 4 * x);
    }
    PictureMask mask;
    // Spans are half open, so {0, 5} marks columns 0 to 4; mask rows count from the top, in file
    // order, as inPicture shows.
    mask.add(0, {0, 5});
    mask.add(2, {20, 60});
    mask.add(2, {3, 9});
    // A mask row past the bitmap's last row must not change any pixel.
    mask.add(kHeight + 3, {0, kWidth});
    const auto inPicture = [](int x, int y) {
        return (y == 0 && x < 5) || (y == 2 && ((x >= 3 && x < 9) || x >= 20));
    };
    ASSERT_EQ(writeCmykTiff(file_, kWidth, kHeight, dib, 300, {}, mask), WriteResult::Written);
    const auto bytes = readAll(file_);
    ASSERT_EQ(bytes.size(), 170u + kWidth * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const unsigned char* p = x % 2 ? kYellow : kGrey;
            // The DIB bytes are blue, green, red, so pictureToCmyk is given them reversed.
            const Cmyk expected = inPicture(x, y) ? pictureToCmyk(p[2], p[1], p[0])
                                                  : pixelToCmyk(p[0], p[1], p[2], p[3]);
            const std::size_t at = 170 + (static_cast<std::size_t>(y) * kWidth + x) * 4;
            ASSERT_EQ((Cmyk{bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]}), expected)
                << "row " << y << ", column " << x;
        }

    std::FILE* plain = std::tmpfile();
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(writeCmykTiff(plain, kWidth, kHeight, dib, 300), WriteResult::Written);
    const auto withoutMask = readAll(plain);
    // The rewind lets the second write overwrite the first from byte 0; an equal-length second
    // write replaces all of the first, so readAll returns only the second.
    std::rewind(plain);
    ASSERT_EQ(writeCmykTiff(plain, kWidth, kHeight, dib, 300, {}, PictureMask{}),
              WriteResult::Written);
    EXPECT_EQ(readAll(plain), withoutMask);
    expectEveryPixelsInk(withoutMask, dib, kWidth, kHeight);
    std::fclose(plain);
}

TEST_F(TiffWriterTest, CmykTemplateHoldsItsStoredValuesUntilPatched) {
    const auto header = cmykTiffHeader(400, 400, 600);
    // The 32-bit value at offset 154 carries the resolution given, 600.
    EXPECT_EQ(at32(std::vector<unsigned char>(header.begin(), header.end()), 154), 600u);
    auto expected = kCmykHeader1000x10At300;
    const auto patched = cmykTiffHeader(1000, 10, 300);
    // Patching the template for 1000 × 10 at 300 dpi gives exactly the stored bytes.
    EXPECT_EQ(std::vector<unsigned char>(patched.begin(), patched.end()), expected);
}

TEST_F(TiffWriterTest, BwFileCutsTheWidthToEightsAndAlwaysStates300Dpi) {
    // 1005 pixels of 1 bit: the file keeps only 1000, a multiple of 8, so each row takes 125
    // bytes.
    MemoryDib dib(1005, 10, 1);
    // All white, the leftmost pixel of the top row black (the DIB's 0).
    for (int y = 0; y < 10; ++y) {
        unsigned char* row = dib.mutableRow(y);
        // dibRowBytes gives the padded DIB row length, so the whole row, padding included, is
        // white.
        std::fill(row, row + dibRowBytes(1005, 1), 0xFF);
    }
    // 0x7F clears the bit of the top row's leftmost pixel; the DIB's 0 is black.
    dib.mutableRow(9)[0] = 0x7F;
    ASSERT_EQ(writeBwTiff(file_, 1005, 10, dib), WriteResult::Written);
    const auto bytes = readAll(file_);
    ASSERT_EQ(bytes.size(), 162u + 125 * 10);
    EXPECT_EQ(at32(bytes, 30), 1000u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 162), kBwHeader1000x10);
    // The bits are inverted on writing: the black pixel becomes the file's top bit, 0x80, and
    // white becomes 0.
    EXPECT_EQ(bytes[162], 0x80) << "the file's 1 is black";
    EXPECT_EQ(bytes[163], 0x00);
    // The second file row starts 125 bytes on and is all white.
    EXPECT_EQ(bytes[162 + 125], 0x00);
}

TEST_F(TiffWriterTest, BwFileFromFourBitsMakesIndexZeroBlack) {
    MemoryDib dib(16, 2, 4);
    // Top row: pixels 0 and 7 index 0, the rest index 15; bottom row all index 0.
    unsigned char* top = dib.mutableRow(1);
    std::fill(top, top + 8, 0xFF);
    top[0] = 0x0F;
    top[3] = 0xF0;
    ASSERT_EQ(writeBwTiff(file_, 16, 2, dib), WriteResult::Written);
    const auto bytes = readAll(file_);
    ASSERT_EQ(bytes.size(), 162u + 4);
    // Index 0 is written as 1: pixels 0 and 7 give 1000 0001 = 0x81, and pixels 8 to 15 give 0.
    EXPECT_EQ(bytes[162], 0x81);
    EXPECT_EQ(bytes[163], 0x00);
    // The bottom row, index 0 everywhere, is black throughout: 0xFF 0xFF.
    EXPECT_EQ(bytes[164], 0xFF);
    EXPECT_EQ(bytes[165], 0xFF);
}

// A DIB the writers must refuse: its bit count and compression, which writer gets it, and the
// reason expected in the warning.
struct RefusalCase {
    const char* name;
    int bitCount;
    std::uint32_t compression;
    bool colourWriter;
    const char* message;
};

const RefusalCase kRefusals[] = {
    {"colour writer, compressed", 32, 1, true, "Compression != BI_RGB"},
    {"colour writer, 24 bits", 24, 0, true, "Color tiff CMYK needs 32 bits true color. Try BMP"},
    {"bw writer, compressed", 1, 2, false, "Compression != BI_RGB"},
    {"bw writer, 8 bits", 8, 0, false,
     "Bitcount != 4 og 1\nCannot calculate these color-information to tiff. Try a BMP-file"},
};

TEST_F(TiffWriterTest, RefusalsShowTheReasonAndTheHeaderBoxAndWriteNothing) {
    for (const RefusalCase& c : kRefusals) {
        // Each pass starts with no messages and a fresh temporary file.
        recorder_.shown.clear();
        std::FILE* file = std::tmpfile();
        MemoryDib dib(8, 2, c.bitCount);
        dib.header.biCompression = c.compression;
        const WriteResult result =
            c.colourWriter ? writeCmykTiff(file, 8, 2, dib, 300) : writeBwTiff(file, 8, 2, dib);
        // A refused DIB leaves the file empty, shows the reason as a warning with the exclamation
        // icon, then shows a second message captioned BITMAPINFOHEADER.
        EXPECT_EQ(result, WriteResult::Refused) << c.name;
        EXPECT_TRUE(readAll(file).empty()) << c.name;
        std::fclose(file);
        ASSERT_EQ(recorder_.shown.size(), 2u) << c.name;
        EXPECT_EQ(recorder_.shown[0].text, c.message) << c.name;
        EXPECT_EQ(recorder_.shown[0].caption, "Warning");
        EXPECT_EQ(recorder_.shown[0].icon, platform::Icon::Exclamation);
        EXPECT_EQ(recorder_.shown[1].caption, "BITMAPINFOHEADER");
    }
}

TEST(InfoHeaderText, ListsTheFieldsThenTheBytesAsSignedChars) {
    // Apart from the fields set below, the header's defaults give biSize 40 and biPlanes 1 in the
    // expected text.
    BitmapInfoHeader h;
    h.biWidth = 200;  // 0xC8: shown as ffffffc8
    h.biHeight = 2;
    h.biBitCount = 24;
    const std::string text = infoHeaderText(h);
    EXPECT_EQ(text.substr(0, text.find("Med")),
              "biSize 40\nbiWidth 200\nbiHeight 2\nbiPlanes 1\nbiBitCount 24\nbiCompression "
              "0\nbiSizeImage 0\nbiXPelsPerMeter 0\nbiYPelsPerMeter 0\nbiClrUsed "
              "0\nbiClrImportant 0\n");
    // Each byte is printed as hex through a signed char, so biSize 40 shows as 28 and biWidth's
    // low byte 0xC8 sign-extends to ffffffc8.
    EXPECT_NE(text.find("Med f\xF8lgende bit-struktur:\n 28 0 0 0 ffffffc8 0 0 0 2 0"),
              std::string::npos);
    // biSize - 1 bytes: 39 of them.
    int shown = 0;
    // Counts the spaces after the colon and newline, one before each byte shown.
    for (std::size_t at = text.find(":\n"); (at = text.find(' ', at + 1)) != std::string::npos;)
        ++shown;
    // 39 bytes are shown, one fewer than biSize.
    EXPECT_EQ(shown, 39);
}

TEST_F(TiffWriterTest, BmpOfOneBitHasBlackThenWhiteAndPaddedRows) {
    MemoryDib dib(10, 3, 1);
    dib.mutableRow(0)[0] = 0xAB;
    ASSERT_EQ(writeBmp(file_, dib), WriteResult::Written);
    const auto bytes = readAll(file_);
    // A 14-byte file header, a 40-byte info header, two palette entries of 4 bytes, then 3 rows of
    // 10 bits, each padded to 4 bytes.
    ASSERT_EQ(bytes.size(), 14u + 40 + 8 + 3 * 4);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(at32(bytes, 2), bytes.size());
    // Pixel data starts after the palette: 14 + 40 + 8 = 62.
    EXPECT_EQ(at32(bytes, 10), 62u);
    EXPECT_EQ(at32(bytes, 54), 0u) << "black first";
    EXPECT_EQ(at32(bytes, 58), 0x00FFFFFFu) << "then white";
    // BMP rows go bottom first like the DIB's, so row 0's first byte comes first, copied
    // unchanged.
    EXPECT_EQ(bytes[62], 0xAB) << "bottom row first";
}

}  // namespace
}  // namespace output
