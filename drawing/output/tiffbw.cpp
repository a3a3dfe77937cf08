/*
 * Writes a 1- or 4-bit bitmap as an uncompressed TIFF with one bit per pixel. bwTiffHeader fills
 * an ImageFileDirectory with eleven entries and puts it behind the eight-byte little-endian
 * header, so the pixels start exactly at kBwPixelOffset. writeBwTiff checks the bitmap, cuts the
 * size, writes that header and then packs each row into bytes of eight pixels.
 */
#include "tiffbw.h"

#include <algorithm>
#include <cstdlib>

#include "dibrefusal.h"
#include "littleendian.h"

namespace output {

namespace {

constexpr std::uint32_t kBwDotsPerInch = 300;

}  // namespace

bool ImageFileDirectory::add(std::uint16_t tag, FieldType type, std::uint32_t count,
                             std::uint32_t value) {
    // A full directory refuses the entry rather than growing; bwTiffHeader adds only eleven.
    if (count_ >= kRoom) return false;
    entries_[count_++] = Entry{tag, type, count, value};
    return true;
}

void ImageFileDirectory::setResolution(std::uint32_t x, std::uint32_t y) {
    xResolution_[0] = x;
    yResolution_[0] = y;
}

std::vector<unsigned char> ImageFileDirectory::bytes() const {
    std::vector<unsigned char> out;
    appendLe16(out, static_cast<std::uint16_t>(count_));
    for (int i = 0; i < count_; ++i) {
        appendLe16(out, entries_[i].tag);
        appendLe16(out, entries_[i].type);
        appendLe32(out, entries_[i].count);
        appendLe32(out, entries_[i].value);
    }
    // A zero next-directory offset ends the chain. The two rationals follow at once, so their
    // offsets must match the layout reckoned in bwTiffHeader.
    appendLe32(out, 0);
    appendLe32(out, xResolution_[0]);
    appendLe32(out, xResolution_[1]);
    appendLe32(out, yResolution_[0]);
    appendLe32(out, yResolution_[1]);
    return out;
}

std::vector<unsigned char> bwTiffHeader(std::uint32_t width, std::uint32_t height) {
    // "II" marks little-endian, 42 is the TIFF magic number, and the directory starts at byte 8.
    std::vector<unsigned char> out = {0x49, 0x49, 42, 0, 8, 0, 0, 0};
    ImageFileDirectory ifd;
    using F = ImageFileDirectory;
    // 8 header bytes, the 2-byte count, 11 entries of 12 bytes and the 4-byte next offset give 146
    // for X and 154 for Y. Adding an entry shifts both, and also kBwPixelOffset (146 + 16 = 162).
    const std::uint32_t resolutionAt = 8 + 2 + 11 * 12 + 4;  // 146
    ifd.add(255, F::Short, 1, 1);
    ifd.add(256, F::Short, 1, width);
    ifd.add(257, F::Short, 1, height);
    ifd.add(258, F::Short, 1, 1);
    ifd.add(259, F::Short, 1, 1);
    ifd.add(262, F::Short, 1, 0);  // white is zero
    ifd.add(273, F::Long, 1, kBwPixelOffset);
    ifd.add(277, F::Short, 1, 1);
    ifd.add(282, F::Rational, 1, resolutionAt);
    ifd.add(283, F::Rational, 1, resolutionAt + 8);
    ifd.add(284, F::Short, 1, 1);
    ifd.setResolution(kBwDotsPerInch, kBwDotsPerInch);
    const std::vector<unsigned char> directory = ifd.bytes();
    out.insert(out.end(), directory.begin(), directory.end());
    return out;
}

WriteResult writeBwTiff(std::FILE* file, int width, int height, DibSource& dib,
                        const RowProgress& progress) {
    const BitmapInfoHeader& h = dib.header;
    if (h.biCompression != kBiRgb) {
        showDibRefusal("Compression != BI_RGB", h);
        return WriteResult::Refused;
    }
    if (h.biBitCount != 1 && h.biBitCount != 4) {
        showDibRefusal(
            "Bitcount != 4 og 1\nCannot calculate these color-information to tiff. Try a BMP-file",
            h);
        return WriteResult::Refused;
    }
    const int dibHeight = std::abs(h.biHeight);
    // Rounds down to whole bytes: a width of 1003 against a 1000-pixel bitmap gives 1000, and a
    // width of 13 gives 8. Each row is then exactly w/8 bytes.
    const int w = std::max(0, std::min(width, std::abs(h.biWidth))) / 8 * 8;
    const int rows = std::max(0, std::min(height, dibHeight));
    const std::vector<unsigned char> header =
        bwTiffHeader(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(rows));
    if (std::fwrite(header.data(), 1, header.size(), file) != header.size())
        return WriteResult::Failed;

    std::vector<unsigned char> out(static_cast<std::size_t>(w / 8));
    for (int y = 0; y < rows; ++y) {
        const unsigned char* row = dib.row(dibHeight - 1 - y);
        if (h.biBitCount == 1) {
            // The bitmap's 1 is white, the file's 1 is black.
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = static_cast<unsigned char>(~row[i]);
        } else {
            // Eight 4-bit pixels make one byte; colour index 0 is black, any other white.
            for (std::size_t i = 0; i < out.size(); ++i) {
                unsigned char bits = 0;
                for (int p = 0; p < 8; ++p) {
                    // Two pixels share a byte, high nibble first. The source bytes 0x01 0x10 give
                    // indexes 0,1,1,0 and bits 1,0,0,1, with the first pixel in the top bit.
                    const unsigned char pair = row[i * 4 + p / 2];
                    const int index = (p % 2 == 0) ? pair >> 4 : pair & 0x0F;
                    bits = static_cast<unsigned char>(bits << 1 | (index == 0 ? 1 : 0));
                }
                out[i] = bits;
            }
        }
        // A width below 8 leaves out empty, so nothing is written for the row, yet progress still
        // counts it.
        if (!out.empty() && std::fwrite(out.data(), 1, out.size(), file) != out.size())
            return WriteResult::Failed;
        if (progress) progress(y + 1, rows);
    }
    return WriteResult::Written;
}

}  // namespace output
