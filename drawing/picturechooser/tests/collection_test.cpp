// The picture collection the build draws for the medium: its index reads, and every picture it
// names is there as a 24- or 8-bit Windows bitmap that decodes.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <cstring>
#include <set>

#include "drawing/picturechooser/picturecollection.h"
#include "platform/fileio.h"

namespace picturechooser {
namespace {

// Reads the four bytes at `at` as one 32-bit value in host byte order, which matches the
// little-endian fields of a bitmap header on a little-endian host. The caller must keep at + 4
// within the string, which the size check below assures for every offset used.
std::uint32_t le32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

TEST(PictureCollectionOfTheMedium, EveryPictureOfTheIndexIsAValidBitmap) {
    const auto collection = loadPictureCollection(PICTURE_COLLECTION_DIR, "bmps.ext");
    ASSERT_EQ(collection.error, 0) << collection.detail;
    ASSERT_EQ(collection.groups.size(), 3u) << "the medium's folders A, B and C";
    std::set<std::string> folders;
    for (const auto& group : collection.groups) {
        EXPECT_GE(group.pictures.size(), 8u) << group.caption;
        for (const auto& picture : group.pictures) {
            // The folder is the part of the name before the first '/'; with no slash, find gives
            // npos and substr keeps the whole name.
            folders.insert(picture.relativeName.substr(0, picture.relativeName.find('/')));
            ASSERT_TRUE(picture.present()) << picture.relativeName;
            const auto bytes = platform::readWholeFile(picture.path);
            // 54 bytes is the 14-byte file header plus the 40-byte info header, so the
            // fixed-offset reads below stay inside the bytes read.
            ASSERT_TRUE(bytes && bytes->size() > 54) << picture.path;
            EXPECT_EQ(bytes->substr(0, 2), "BM") << picture.path;
            // Offset 2 holds the size the header claims for the whole file, which must equal the
            // bytes actually read.
            EXPECT_EQ(le32(*bytes, 2), bytes->size()) << picture.path;
            EXPECT_EQ(le32(*bytes, 14), 40u) << "BITMAPINFOHEADER: " << picture.path;
            // Offset 28 holds the bits per pixel; only its low byte is read.
            const int bits = static_cast<unsigned char>((*bytes)[28]);
            EXPECT_TRUE(bits == 24 || bits == 8) << bits << " " << picture.path;
            EXPECT_EQ(le32(*bytes, 30), 0u) << "uncompressed: " << picture.path;
            const QImage image(QString::fromStdString(picture.path), "BMP");
            EXPECT_FALSE(image.isNull()) << picture.path;
            // Not a blank page: the drawing left ink on it.
            int ink = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != 0xFFFFFFFF;
            // More than one pixel in twenty must differ from opaque white: a 100 x 100 picture
            // needs ink > 500, since 500 * 20 only equals 10000.
            EXPECT_GT(ink * 20, image.width() * image.height()) << picture.path;
        }
    }
    // Taken from every picture's name, the folders must be exactly these three, none missing and
    // none extra.
    EXPECT_EQ(folders, (std::set<std::string>{"A", "B", "C"}));
}

}  // namespace
}  // namespace picturechooser
