#include "tiffcmyk.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "dibrefusal.h"
#include "pictureseparation.h"

namespace output {

namespace {

// Header "II" 42 8, then the directory: tag, type, count, value for each entry, the next
// directory (0), bits per sample and the two resolutions. Width, height and the resolutions
// hold their stored values 400 and 600 until patched.
constexpr std::array<unsigned char, kCmykHeaderBytes> kTemplate = {
    0x49, 0x49, 42, 0, 8, 0, 0, 0,                 //
    11,   0,                                       //
    0xFF, 0,    3,  0, 1, 0, 0, 0, 1,    0, 0, 0,  // 255 subfile type
    0x00, 1,    3,  0, 1, 0, 0, 0, 0x90, 1, 0, 0,  // 256 width 400
    0x01, 1,    3,  0, 1, 0, 0, 0, 0x90, 1, 0, 0,  // 257 height 400
    0x02, 1,    3,  0, 4, 0, 0, 0, 146,  0, 0, 0,  // 258 bits per sample at 146
    0x03, 1,    3,  0, 1, 0, 0, 0, 1,    0, 0, 0,  // 259 no compression
    0x06, 1,    3,  0, 1, 0, 0, 0, 5,    0, 0, 0,  // 262 separated
    0x11, 1,    4,  0, 1, 0, 0, 0, 170,  0, 0, 0,  // 273 strip at 170
    0x15, 1,    3,  0, 1, 0, 0, 0, 4,    0, 0, 0,  // 277 four samples
    0x1A, 1,    5,  0, 1, 0, 0, 0, 154,  0, 0, 0,  // 282 x resolution at 154
    0x1B, 1,    5,  0, 1, 0, 0, 0, 162,  0, 0, 0,  // 283 y resolution at 162
    0x1C, 1,    3,  0, 1, 0, 0, 0, 1,    0, 0, 0,  // 284 chunky
    0,    0,    0,  0,                             // no next directory
    8,    0,    8,  0, 8, 0, 8, 0,                 // bits per sample
    0x58, 2,    0,  0, 1, 0, 0, 0,                 // 600 / 1
    0x58, 2,    0,  0, 1, 0, 0, 0,                 // 600 / 1
};

void patch32(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// Rule 7: a pixel strongly of one colour; nothing when the other two are not weak enough.
bool stronglyOneColour(int b, int g, int r, Cmyk& out) {
    const auto u = [](int v) { return static_cast<unsigned char>(v); };
    if (b > 250) {
        if (g < 100 && r < 100) {
            out.c = out.m = u(b);
            return true;
        }
    } else if (g > 250) {
        if (b < 100 && r < 100) {
            out.c = out.y = u(g);
            return true;
        }
    } else if (r > 250) {
        if (b < 100 && g < 100) {
            out.m = out.y = u(r);
            return true;
        }
    }
    return false;
}

constexpr std::size_t kWriteChunkBytes = 256 * 1024;

// A crossword has few colours, in long runs: the ink of the last pixel serves the pixels equal to
// it (four bytes compared at once), and a small table keeps the inks of the colours met before,
// so that a picture's or a pattern's recurring colours are converted once. `toInk` takes the
// pixel's four bytes in memory order.
using PixelConversion = Cmyk (*)(unsigned char, unsigned char, unsigned char, unsigned char);

template <PixelConversion toInk>
class InkCache {
public:
    InkCache() {
        // Every slot starts as the pixel 0 with its true ink, so no slot is ever unfilled.
        const std::uint32_t zeroInk = inkOf(0);
        keys_.fill(0);
        inks_.fill(zeroInk);
        lastInk_ = zeroInk;
    }

    void convert(const unsigned char* pixel, unsigned char* ink) {
        std::uint32_t bytes;
        std::memcpy(&bytes, pixel, 4);
        if (bytes != last_) {
            const std::size_t slot = (bytes * 0x9E3779B1u) >> (32 - kSlotBits);
            if (keys_[slot] != bytes) {
                keys_[slot] = bytes;
                inks_[slot] = inkOf(bytes);
            }
            last_ = bytes;
            lastInk_ = inks_[slot];
        }
        std::memcpy(ink, &lastInk_, 4);
    }

private:
    static constexpr int kSlotBits = 12;

    // The four ink bytes C, M, Y, K in file order, as one word in memory order.
    static std::uint32_t inkOf(std::uint32_t pixel) {
        unsigned char p[4];
        std::memcpy(p, &pixel, 4);
        const Cmyk cmyk = toInk(p[0], p[1], p[2], p[3]);
        const unsigned char bytes[4] = {cmyk.c, cmyk.m, cmyk.y, cmyk.k};
        std::uint32_t word;
        std::memcpy(&word, bytes, 4);
        return word;
    }

    std::array<std::uint32_t, std::size_t{1} << kSlotBits> keys_;
    std::array<std::uint32_t, std::size_t{1} << kSlotBits> inks_;
    std::uint32_t last_ = 0;
    std::uint32_t lastInk_ = 0;
};

Cmyk pictureInk(unsigned char b, unsigned char g, unsigned char r, unsigned char) {
    return pictureToCmyk(r, g, b);
}

using DrawingInks = InkCache<pixelToCmyk>;
using PictureInks = InkCache<pictureInk>;

// Converts columns from .. to - 1 of a row.
template <class Inks>
void convertColumns(Inks& inks, const unsigned char* pixels, unsigned char* out, int from, int to) {
    pixels += static_cast<std::ptrdiff_t>(from) * 4;
    out += static_cast<std::ptrdiff_t>(from) * 4;
    for (int x = from; x < to; ++x, pixels += 4, out += 4) inks.convert(pixels, out);
}

}  // namespace

Cmyk pixelToCmyk(unsigned char b, unsigned char g, unsigned char r, unsigned char x) {
    Cmyk out;
    if (b == 0 && g == 0 && r == 0 && x == 0) return {0, 0, 0, 255};
    if (b == 255 && g == 255 && r == 255 && x == 0) return out;
    if ((b & 0xF8) == (g & 0xF8)) {
        if ((r & 0xF8) == (b & 0xF8)) return {0, 0, 0, static_cast<unsigned char>(255 - b)};
        if (r < 20) return {b, 0, 0, 0};
    }
    if (g == r && b < 5) return {0, 0, g, 0};
    if (b < 2) {
        if (r < 2) return {g, 0, g, 0};
        if (g < 2) return {0, 255, 255, 0};
    } else if (r < 2 && g < 2) {
        return {b, b, 0, 0};
    }
    if (stronglyOneColour(b, g, r, out)) return out;
    if ((b & 0xF0) == 0x40 && (g & 0xF0) == 0xB0 && (r & 0xF0) == 0x30) return {170, 0, 220, 0};
    if ((b & 0xF0) == 0x30 && (g & 0xF0) == 0x90 && (r & 0xF0) == 0xB0) return {60, 90, 200, 30};
    if (g > 160 && b < 70 && r < 70) return {188, 0, 234, 0};
    const unsigned char m = std::min({b, g, r});
    if (m > 10 && m < 200) {
        return {static_cast<unsigned char>(b - m), static_cast<unsigned char>(r - m),
                static_cast<unsigned char>(g - m), 250};
    }
    return out;
}

std::array<unsigned char, kCmykHeaderBytes> cmykTiffHeader(std::uint32_t width,
                                                           std::uint32_t height,
                                                           std::uint32_t dotsPerInch) {
    std::array<unsigned char, kCmykHeaderBytes> header = kTemplate;
    patch32(&header[30], width);
    patch32(&header[42], height);
    patch32(&header[154], dotsPerInch);
    patch32(&header[162], dotsPerInch);
    return header;
}

WriteResult writeCmykTiff(std::FILE* file, int width, int height, DibSource& dib, int dotsPerInch,
                          const RowProgress& progress, const PictureMask& pictures) {
    if (dib.header.biCompression != kBiRgb) {
        showDibRefusal("Compression != BI_RGB", dib.header);
        return WriteResult::Refused;
    }
    if (dib.header.biBitCount != 32) {
        showDibRefusal("Color tiff CMYK needs 32 bits true color. Try BMP", dib.header);
        return WriteResult::Refused;
    }
    // Never read beyond the bitmap: the file states the pixels it really holds.
    const int dibHeight = std::abs(dib.header.biHeight);
    width = std::clamp(width, 0, std::abs(dib.header.biWidth));
    height = std::clamp(height, 0, dibHeight);
    const auto header =
        cmykTiffHeader(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                       static_cast<std::uint32_t>(dotsPerInch));
    if (std::fwrite(header.data(), 1, header.size(), file) != header.size())
        return WriteResult::Failed;
    // Rows go out a few at a time: one write call per row cost more than converting it.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const int rowsPerWrite = static_cast<int>(
        std::clamp<std::size_t>(kWriteChunkBytes / std::max<std::size_t>(rowBytes, 1), 1, 64));
    std::vector<unsigned char> rows(rowBytes * static_cast<std::size_t>(rowsPerWrite));
    DrawingInks ink;
    // Made only for a bitmap with pictures: a crossword without them converts as it always has.
    std::optional<PictureInks> pictureInk;
    if (!pictures.empty()) pictureInk.emplace();
    for (int first = 0; first < height; first += rowsPerWrite) {
        const int count = std::min(rowsPerWrite, height - first);
        unsigned char* out = rows.data();
        for (int y = first; y < first + count; ++y, out += rowBytes) {
            const unsigned char* pixels = dib.row(dibHeight - 1 - y);
            int x = 0;
            for (const PixelRun& run : pictures.runs(y)) {
                const int begin = std::clamp(run.begin, x, width);
                const int end = std::clamp(run.end, begin, width);
                convertColumns(ink, pixels, out, x, begin);
                convertColumns(*pictureInk, pixels, out, begin, end);
                x = end;
            }
            convertColumns(ink, pixels, out, x, width);
        }
        const std::size_t bytes = rowBytes * static_cast<std::size_t>(count);
        if (std::fwrite(rows.data(), 1, bytes, file) != bytes) return WriteResult::Failed;
        if (progress)
            for (int y = first; y < first + count; ++y) progress(y + 1, height);
    }
    return WriteResult::Written;
}

}  // namespace output
