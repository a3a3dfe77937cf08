/*
 * Checks decodeDib, which turns a device-independent bitmap block into 32-bit pixels listed top
 * row first, or refuses it. The block may carry an info or core header, a colour table or bit
 * masks, and plain or RLE rows. BlockBuilder assembles each block byte by byte, low byte first, so
 * every expected pixel can be traced back to the bytes written. The tests cover row order, palette
 * and bit-field formats, RLE commands and refusals. A refused decode leaves the output as it was
 * and can fill in a reason string.
 */
#include "drawing/render/dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace render {
namespace {

// Opaque colours as the decoder returns them: alpha in the top byte, then red, green and blue.
constexpr std::uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF,
                        kWhite = 0xFFFFFFFF, kBlack = 0xFF000000;

// A block as loaded from a file: info header, colour table, pixel rows (4-byte aligned).
struct BlockBuilder {
    std::vector<unsigned char> bytes;
    // Appends v low byte first, the byte order of every multi-byte field in these blocks.
    void u16(std::uint16_t v) {
        for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
    // Writes the 40-byte info header: size, width, height, one plane, bits per pixel, compression,
    // three zero fields, the colour count and a final zero field.
    void infoHeader(int width, int height, int bits, std::uint32_t compression = 0,
                    std::uint32_t coloursUsed = 0) {
        u32(40);
        u32(static_cast<std::uint32_t>(width));
        u32(static_cast<std::uint32_t>(height));
        u16(1);
        u16(static_cast<std::uint16_t>(bits));
        u32(compression);
        for (int i = 0; i < 3; ++i) u32(0);
        u32(coloursUsed);
        u32(0);
    }
    void raw(std::initializer_list<unsigned char> values) { bytes.insert(bytes.end(), values); }
};

// Two 24-bit rows of two pixels: each row is 6 bytes of blue, green and red, plus 2 padding bytes
// to reach 8. A storedHeight of 2 means bottom-up rows and -2 means top-down.
std::vector<unsigned char> twentyFourBit(int storedHeight) {
    BlockBuilder b;
    b.infoHeader(2, storedHeight, 24);
    b.raw({0, 0, 255, 0, 255, 0, 0, 0});      // stored first: red, green
    b.raw({255, 0, 0, 255, 255, 255, 0, 0});  // then blue, white
    return b.bytes;
}

TEST(DecodeDib, BottomUpAndTopDownRows) {
    DibPixels image;
    // With a positive height the first stored row is the bottom one, so red and green come last.
    ASSERT_TRUE(decodeDib(twentyFourBit(2), image));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{kBlue, kWhite, kRed, kGreen}));

    // The same image is reused, so the second decode must replace the pixels rather than add to
    // them.
    ASSERT_TRUE(decodeDib(twentyFourBit(-2), image));
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{kRed, kGreen, kBlue, kWhite}));
}

// 40000 rows is no top-down bitmap: the first row stored is the bottom one.
TEST(DecodeDib, BitmapHigherThan32767RowsIsBottomUp) {
    constexpr int kRows = 40000;
    BlockBuilder b;
    // One pixel of 1 bit per row: each row is a single byte padded to four. With a colour count of
    // 0 the table holds the two entries written next.
    b.infoHeader(1, kRows, 1);
    b.raw({0, 0, 0, 0, 255, 255, 255, 0});  // colour 0 black, 1 white
    b.raw({0x80, 0, 0, 0});                 // stored first: white
    for (int row = 1; row < kRows; ++row) b.raw({0, 0, 0, 0});
    DibPixels image;
    ASSERT_TRUE(decodeDib(b.bytes, image));
    ASSERT_EQ(image.height, kRows);
    // The height field is 32 bits, so 40000 stays a positive count and the rows are bottom-up: the
    // top row, stored last, is black.
    EXPECT_EQ(image.pixels.front(), kBlack);
    EXPECT_EQ(image.pixels.back(), kWhite);
}

TEST(DecodeDib, PaletteBitmapsWithCoreAndInfoHeaders) {
    BlockBuilder info;
    // Nine 1-bit pixels need two bytes, padded to four; a colour count of 2 matches the two-entry
    // table.
    info.infoHeader(9, 1, 1, 0, 2);
    info.raw({0, 0, 0, 0, 255, 255, 255, 0});  // black, white
    info.raw({0xA0, 0x80, 0, 0});              // 1010 0000 1
    DibPixels image;
    ASSERT_TRUE(decodeDib(info.bytes, image));
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{kWhite, kBlack, kWhite, kBlack, kBlack,
                                                        kBlack, kBlack, kBlack, kWhite}));

    BlockBuilder core;  // 12-byte header, 3-byte colour entries, 16 of them at 4 bits
    core.u32(12);
    // Width 3 and height 1 as 16-bit fields, then one plane and 4 bits per pixel.
    core.u16(3);
    core.u16(1);
    core.u16(1);
    core.u16(4);
    // Entry i has blue byte i, so it decodes to 0xFF0000ii.
    for (int i = 0; i < 16; ++i) core.raw({static_cast<unsigned char>(i), 0, 0});
    // Nibbles 1, F and 0 for the three pixels; 12 bits take two bytes, padded to four.
    core.raw({0x1F, 0x00, 0, 0});
    ASSERT_TRUE(decodeDib(core.bytes, image));
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0xFF000001, 0xFF00000F, kBlack}));
}

TEST(DecodeDib, RefusesWhatItCannotDraw) {
    DibPixels untouched;
    untouched.width = 7;
    // One byte short: the last row loses its final padding byte.
    auto truncated = twentyFourBit(2);
    truncated.resize(truncated.size() - 1);
    BlockBuilder compressed;  // JPEG inside the bitmap
    compressed.infoHeader(2, 2, 24, 4);
    compressed.bytes.resize(40 + 64, 0);
    BlockBuilder empty;
    // A width of zero leaves no pixels to draw.
    empty.infoHeader(0, 2, 24);
    for (const auto& block :
         {truncated, compressed.bytes, empty.bytes, std::vector<unsigned char>{40, 0, 0}}) {
        EXPECT_FALSE(decodeDib(block, untouched));
        // Every refused block leaves the earlier width of 7 untouched.
        EXPECT_EQ(untouched.width, 7);
    }
}

// Bit-field bitmaps: masks after a 40-byte header, or inside a longer (version 4) header.
TEST(DecodeDib, BitFieldMasksPickTheChannels) {
    BlockBuilder rgb565;
    // Compression 3 takes the red, green and blue masks from the three words after the 40-byte
    // header.
    rgb565.infoHeader(4, 1, 16, 3);
    rgb565.u32(0xF800);
    rgb565.u32(0x07E0);
    rgb565.u32(0x001F);
    for (std::uint16_t pixel : {0xF800, 0x07E0, 0x001F, 0x8410}) rgb565.u16(pixel);
    DibPixels image;
    ASSERT_TRUE(decodeDib(rgb565.bytes, image));
    // The half-way value of each channel widens by repeating its bits: 5 bits 10000 -> 132,
    // 6 bits 100000 -> 130.
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{kRed, kGreen, kBlue, 0xFF848284}));

    BlockBuilder v4;  // 108-byte header, masks at 40: red in the low byte, blue in the third
    v4.infoHeader(1, 1, 32, 3);
    // Only the size field's low byte changes: the header now claims 108 bytes, and the masks
    // written at offset 40 lie inside it.
    v4.bytes[0] = 108;
    v4.u32(0x000000FF);
    v4.u32(0x0000FF00);
    v4.u32(0x00FF0000);
    // Pads the header to its full 108 bytes so that the pixel follows it.
    v4.bytes.resize(108, 0);
    // Read as 0x44332211; the masks pick 0x11, 0x22 and 0x33, and the pixel comes out opaque.
    v4.raw({0x11, 0x22, 0x33, 0x44});
    ASSERT_TRUE(decodeDib(v4.bytes, image));
    EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0xFF112233}));
}

// RLE bitmaps with two colours: 1 red, 2 blue. Rows are bottom-up; skipped pixels stay
// transparent (0).
struct RleCase {
    const char* name;
    int bits;
    int width, height;
    std::vector<unsigned char> data;
    std::vector<std::uint32_t> expected;  // top row first
};

class DecodeRleTable : public ::testing::TestWithParam<RleCase> {};

TEST_P(DecodeRleTable, DecodesIntoRows) {
    const RleCase& c = GetParam();
    BlockBuilder b;
    // Compression 1 serves 8-bit and 2 serves 4-bit run-length data; a colour count of 3 matches
    // the three-entry table.
    b.infoHeader(c.width, c.height, c.bits, c.bits == 8 ? 1 : 2, 3);
    b.raw({0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0});  // 0 black, 1 red, 2 blue
    b.bytes.insert(b.bytes.end(), c.data.begin(), c.data.end());
    DibPixels image;
    ASSERT_TRUE(decodeDib(b.bytes, image)) << c.name;
    EXPECT_EQ(image.pixels, c.expected) << c.name;
}

constexpr std::uint32_t kClear = 0;

// Tracing the first case: 3,1 paints three red on the bottom row, 0,0 ends that line, and 0,3
// gives three literal pixels 2,1,2 plus a pad byte for word alignment. 0,1 then ends the bitmap.
// In the delta case, 0,2,1,1 moves one pixel right and one row up. In the 4-bit case, 5,0x12
// paints 1,2,1,2,1, alternating the two nibbles.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeRleTable,
    ::testing::Values(RleCase{"rle8 run, end of line, absolute with padding, end of bitmap",
                              8,
                              4,
                              2,
                              {3, 1, 0, 0, 0, 3, 2, 1, 2, 0, 0, 1},
                              {kBlue, kRed, kBlue, kClear, kRed, kRed, kRed, kClear}},
                      RleCase{"rle8 delta skips pixels and rows",
                              8,
                              3,
                              2,
                              {1, 2, 0, 2, 1, 1, 1, 1, 0, 1},
                              {kClear, kClear, kRed, kBlue, kClear, kClear}},
                      RleCase{"rle8 run past the row end is cut, not wrapped",
                              8,
                              2,
                              2,
                              {5, 1, 0, 1},
                              {kClear, kClear, kRed, kRed}},
                      RleCase{"rle8 data ending early keeps what came",
                              8,
                              2,
                              2,
                              {1, 2, 0, 4, 1},
                              {kClear, kClear, kBlue, kRed}},
                      RleCase{
                          "rle4 run alternates nibbles, absolute reads nibbles",
                          4,
                          5,
                          2,
                          {5, 0x12, 0, 0, 0, 3, 0x21, 0x20, 0, 1},
                          {kBlue, kRed, kBlue, kClear, kClear, kRed, kBlue, kRed, kBlue, kRed}}));

// What cannot be drawn is refused with a sentence the placing shows the user.
TEST(DecodeDib, RefusalsSayWhy) {
    struct Case {
        int bits;
        std::uint32_t compression;
        int height;
        const char* reason;
    };
    // Compressions 4 and 5 hold embedded JPEG and PNG data. Each case pairs a bit depth,
    // compression and height that decodeDib refuses with exactly this sentence.
    const Case cases[] = {
        {24, 4, 2, "The bitmap holds a JPEG image, which cannot be drawn"},
        {24, 5, 2, "The bitmap holds a PNG image, which cannot be drawn"},
        {2, 0, 2, "Bitmaps of 2 bits per pixel cannot be drawn"},
        {4, 1, 2, "The bitmap's compression 1 does not fit its 4 bits per pixel"},
        {24, 3, 2, "The bitmap's compression 3 does not fit its 24 bits per pixel"},
        {8, 1, -2, "A compressed bitmap cannot be top-down"},
        {32, 6, 2, "The bitmap's compression 6 cannot be drawn"},
    };
    for (const Case& c : cases) {
        BlockBuilder b;
        b.infoHeader(2, c.height, c.bits, c.compression);
        // Room for the largest colour table plus rows, so that lack of data is never the reason
        // given.
        b.bytes.resize(40 + 1024 + 64, 0);
        DibPixels image;
        std::string why;
        EXPECT_FALSE(decodeDib(b.bytes, image, &why)) << c.reason;
        EXPECT_EQ(why, c.reason);
    }
    std::string why;
    DibPixels image;
    // Five bytes that begin with the file-header letters hold no usable header; the reason only
    // has to mention damage.
    EXPECT_FALSE(decodeDib({'B', 'M', 0, 0, 0}, image, &why));
    EXPECT_NE(why.find("damaged"), std::string::npos) << why;
}

}  // namespace
}  // namespace render
