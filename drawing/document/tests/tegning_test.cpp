/*
 * Tests for reading bitmap files into a Tegning, parsing bitmap headers into BitmapInfo, and
 * placing pictures in a PictureList. Test files are built byte by byte with little-endian helpers,
 * so each case controls exactly which header fields and how many pixel bytes the reader sees. The
 * Pictures fixture routes user messages into a MessageRecorder, so tests can check what the user
 * would be shown. Placement tests read files from the examples directory under TRELMO_SOURCE_DIR,
 * which must be defined when this compiles.
 */
#include "drawing/document/tegning.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/messages.h"

namespace document {
namespace {

const std::string kHeart = std::string(TRELMO_SOURCE_DIR) + "/examples/heart.bmp";

// Low byte first: le32(0x01020304) yields the bytes 04 03 02 01.
std::string le32(std::uint32_t v) {
    return {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24)};
}
std::string le16(std::uint16_t v) { return {char(v & 0xff), char(v >> 8)}; }

// A file: 14-byte file header (its size fields deliberately wrong) and `block`.
std::string bmpFile(const std::string& block) {
    // "BM", then three 32-bit words give the 14 bytes: the file size, the reserved words and the
    // pixel offset.
    return "BM" + le32(999999) + le32(0) + le32(0) + block;
}

// An info header of `size` bytes for a width x height bitmap.
std::string infoHeader(std::uint32_t size, int width, int height, int bits,
                       std::uint32_t used = 0) {
    // Fields in order: header size, width, height, one plane, bit count, four zero words, colours
    // used and a final zero, 40 bytes in all.
    std::string h = le32(size) + le32(std::uint32_t(width)) + le32(std::uint32_t(height)) +
                    le16(1) + le16(std::uint16_t(bits)) + le32(0) + le32(0) + le32(0) + le32(0) +
                    le32(used) + le32(0);
    // Padding or truncating to size means infoHeader(16, ...) keeps only size, width, height,
    // planes and bits.
    h.resize(size, '\0');
    return h;
}

// Header sizes 12, 16 and 40 are accepted and 13 is refused. A wrong magic, a missing info header
// and input shorter than 14 bytes are refused too.
TEST(ReadBitmap, AcceptsOrRefusesByTheFileAndInfoHeaders) {
    struct Case {
        const char* name;
        std::string file;
        bool accepted;
    };
    const Case cases[] = {
        {"info header", bmpFile(infoHeader(40, 1, 1, 24) + std::string(4, 'p')), true},
        {"core header", bmpFile(le32(12) + le16(1) + le16(1) + le16(1) + le16(24) + "pppp"), true},
        {"16-byte header", bmpFile(infoHeader(16, 1, 1, 24)), true},
        {"header size 13", bmpFile(le32(13) + std::string(20, 0)), false},
        {"not BM", "XM" + bmpFile(infoHeader(40, 1, 1, 24)).substr(2), false},
        {"file header only", bmpFile(""), false},
        {"shorter than a file header", "BM12", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        Tegning t;
        EXPECT_EQ(readBitmapBytes(t, c.file), c.accepted) << c.name;
        EXPECT_EQ(t.hasBitmap(), c.accepted) << c.name;
        if (c.accepted) {
            // The stored bitmap is everything after the 14-byte file header, so the 999999 size
            // field is ignored.
            EXPECT_EQ(t.bitmapSize(), c.file.size() - 14) << "the rest of the file, whatever the "
                                                             "header says: "
                                                          << c.name;
        }
    }
}

// The block is the data after the file header, and pixelOffset counts from its start as header
// plus colour table. For example, 8 bits with no count gives 256 entries of 4 bytes, so 40 + 1024;
// a count of 2 gives 40 + 8 = 48; and a 1-bit core header gives 2 entries of 3 bytes, so 12 + 6 =
// 18.
TEST(ReadBitmap, HeaderFactsAndBlocksTooShortForThem) {
    struct Case {
        const char* name;
        std::string block;
        bool ok;
        int width, height, bits, colours;
        std::size_t pixelOffset;
    };
    // Core header of width 3, height 2, one plane and 1 bit per pixel.
    const std::string core = le32(12) + le16(3) + le16(2) + le16(1) + le16(1);
    // Pixel data must fill every row padded to 4 bytes. A 2x2 24-bit image has rows of 6 bytes
    // padded to 8, so 16 bytes pass and 15 fail. 40000 one-bit columns make rows of 5000 bytes.
    const Case cases[] = {
        {"24 bits, no colour table", infoHeader(40, 2, 2, 24) + std::string(16, 0), true, 2, 2, 24,
         0, 40},
        {"8 bits, full table", infoHeader(40, 4, 1, 8) + std::string(1024 + 4, 0), true, 4, 1, 8,
         256, 40 + 1024},
        {"8 bits, colours used", infoHeader(40, 4, 1, 8, 2) + std::string(8 + 4, 0), true, 4, 1, 8,
         2, 48},
        {"core, 1 bit, 3-byte entries", core + std::string(6 + 8, 0), true, 3, 2, 1, 2, 18},
        {"top-down", infoHeader(40, 1, -2, 24) + std::string(8, 0), true, 1, -2, 24, 0, 40},
        // Width and height are unsigned 16-bit values: 32768 and more is a size, not a sign.
        {"40000 rows bottom-up", infoHeader(40, 1, 40000, 1) + std::string(8 + 40000 * 4, 0), true,
         1, 40000, 1, 2, 48},
        {"40000 columns", infoHeader(40, 40000, 1, 1) + std::string(8 + 5000, 0), true, 40000, 1, 1,
         2, 48},
        {"pixels cut short", infoHeader(40, 2, 2, 24) + std::string(15, 0), false, 0, 0, 0, 0, 0},
        {"huge colour count", infoHeader(40, 1, 1, 8, 0xFFFFFFFF) + std::string(64, 0), false, 0, 0,
         0, 0, 0},
        {"huge bit count", infoHeader(40, 1, 1, 60000) + std::string(64, 0), false, 0, 0, 0, 0, 0},
        {"header longer than block", le32(400) + std::string(20, 0), false, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        BitmapInfo info;
        const std::vector<unsigned char> block(c.block.begin(), c.block.end());
        ASSERT_EQ(readBitmapHeader(block, info), c.ok) << c.name;
        if (!c.ok) continue;
        EXPECT_EQ(info.width, c.width) << c.name;
        EXPECT_EQ(info.height, c.height) << c.name;
        EXPECT_EQ(info.bitCount, c.bits) << c.name;
        EXPECT_EQ(info.colourCount, c.colours) << c.name;
        EXPECT_EQ(info.pixelOffset, c.pixelOffset) << c.name;
    }
}

// scoped_ is declared after recorder_, so it is built after the recorder and torn down before it.
class Pictures : public ::testing::Test {
protected:
    platform::MessageRecorder recorder_;
    platform::ScopedMessageService scoped_{recorder_};
};

// Placing again at (2,1) replaces entry 0 in place with a default-sized picture, so relWidth goes
// back from 3 to 1 and the list keeps two entries. FindPicture returns the entry's address, or
// nullptr when no picture is at that square.
TEST_F(Pictures, PlaceReplacesTheFirstAtItsSquareOrAppends) {
    PictureList list;
    ASSERT_TRUE(PlacePicture(list, 2, 1, kHeart));
    ASSERT_TRUE(PlacePicture(list, 0, 0, kHeart));
    list[0].relWidth = 3.0f;
    ASSERT_TRUE(PlacePicture(list, 2, 1, kHeart));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].column, 2);
    EXPECT_EQ(list[0].relWidth, 1.0f) << "the replacement has the default size";
    EXPECT_EQ(FindPicture(list, 0, 0), &list[1]);
    EXPECT_EQ(FindPicture(list, 5, 5), nullptr);
    EXPECT_TRUE(recorder_.shown.empty());
}

// A file that exists but is no bitmap shows one message. A missing file shows two, the open error
// first and then the bitmap error.
TEST_F(Pictures, PlacingAFileThatIsNoBitmapAddsNothing) {
    PictureList list;
    const std::string notBitmap = std::string(TRELMO_SOURCE_DIR) + "/examples/plaingrid.txt";
    EXPECT_FALSE(PlacePicture(list, 0, 0, notBitmap));
    EXPECT_TRUE(list.empty());
    ASSERT_EQ(recorder_.shown.size(), 1u) << "the reader itself says nothing";
    EXPECT_EQ(recorder_.shown[0].text, notBitmap);
    EXPECT_EQ(recorder_.shown[0].caption, "Cannot open DIB/BMP-file");
    EXPECT_EQ(recorder_.shown[0].icon, platform::Icon::Exclamation);

    recorder_.shown.clear();
    EXPECT_FALSE(PlacePicture(list, 0, 0, "/no/such/file.bmp"));
    ASSERT_EQ(recorder_.shown.size(), 2u);
    EXPECT_EQ(recorder_.shown[0].caption, "Error - Cannot open");
    EXPECT_EQ(recorder_.shown[1].caption, "Cannot open DIB/BMP-file");
}

// An empty path, a leading space and an embedded newline are each refused before anything is
// added.
TEST_F(Pictures, PathsTheCrosswordFileCannotHoldAreRefused) {
    PictureList list;
    for (std::string path : {std::string(""), " " + kHeart, kHeart + "\nx"})
        EXPECT_FALSE(PlacePicture(list, 0, 0, path)) << path;
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace document
