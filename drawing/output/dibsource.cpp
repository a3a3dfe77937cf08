/*
 * Turns the information header into its 40 file bytes and computes row strides and resolutions.
 * MemoryDib keeps its rows bottom-up in one zero-filled buffer, which row and mutableRow index by
 * the stride of the current header.
 */
#include "dibsource.h"

#include <cstdlib>

#include "littleendian.h"

namespace output {

// Fields in header order, 6 x 4 + 2 x 2 + 3 x 4 = 40 bytes; signed fields keep their
// two's-complement bytes.
std::vector<unsigned char> headerBytes(const BitmapInfoHeader& h) {
    std::vector<unsigned char> out;
    out.reserve(40);
    appendLe32(out, static_cast<std::uint32_t>(h.biSize));
    appendLe32(out, static_cast<std::uint32_t>(h.biWidth));
    appendLe32(out, static_cast<std::uint32_t>(h.biHeight));
    appendLe16(out, h.biPlanes);
    appendLe16(out, h.biBitCount);
    appendLe32(out, h.biCompression);
    appendLe32(out, h.biSizeImage);
    appendLe32(out, static_cast<std::uint32_t>(h.biXPelsPerMeter));
    appendLe32(out, static_cast<std::uint32_t>(h.biYPelsPerMeter));
    appendLe32(out, h.biClrUsed);
    appendLe32(out, h.biClrImportant);
    return out;
}

std::uint32_t dibRowBytes(std::int32_t width, int bitCount) {
    // The width's sign is dropped, and the 64-bit product cannot overflow. Width 10 at 1 bit is 10
    // bits, giving 4 bytes; width 3 at 32 bits is 96 bits, giving 12.
    const std::uint64_t bits = static_cast<std::uint64_t>(std::abs(width)) * bitCount;
    return static_cast<std::uint32_t>((bits + 31) / 32 * 4);
}

std::int32_t pelsPerMeter(int dotsPerInch) {
    // An inch is 0.0254 m, and the result is truncated: 300 dpi gives 3000000 / 254 = 11811.
    return static_cast<std::int32_t>(dotsPerInch * 10000LL / 254);
}

MemoryDib::MemoryDib(int width, int height, int bitCount) {
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = static_cast<std::uint16_t>(bitCount);
    // For example, 10 x 5 at 1 bit gives 4 x 5 = 20 bytes.
    header.biSizeImage = dibRowBytes(width, bitCount) * static_cast<std::uint32_t>(height);
    bits_.assign(header.biSizeImage, 0);
    // Only 1-bit bitmaps get a colour table, with index 0 black and index 1 white; other depths
    // leave colours empty.
    if (bitCount == 1) colours = {RgbQuad{0, 0, 0, 0}, RgbQuad{255, 255, 255, 0}};
}

const unsigned char* MemoryDib::row(int dibRow) { return mutableRow(dibRow); }

unsigned char* MemoryDib::mutableRow(int dibRow) {
    // Row 0 is at the start of the buffer, the bottom row. The stride is recomputed from the
    // header on each call.
    return bits_.data() +
           static_cast<std::size_t>(dibRow) * dibRowBytes(header.biWidth, header.biBitCount);
}

}  // namespace output
