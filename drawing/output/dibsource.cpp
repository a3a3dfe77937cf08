#include "dibsource.h"

#include <cstdlib>

#include "littleendian.h"

namespace output {

std::vector<unsigned char> HeaderBytes(const BitmapInfoHeader& h) {
    std::vector<unsigned char> out;
    out.reserve(40);
    AppendLe32(out, static_cast<std::uint32_t>(h.biSize));
    AppendLe32(out, static_cast<std::uint32_t>(h.biWidth));
    AppendLe32(out, static_cast<std::uint32_t>(h.biHeight));
    AppendLe16(out, h.biPlanes);
    AppendLe16(out, h.biBitCount);
    AppendLe32(out, h.biCompression);
    AppendLe32(out, h.biSizeImage);
    AppendLe32(out, static_cast<std::uint32_t>(h.biXPelsPerMeter));
    AppendLe32(out, static_cast<std::uint32_t>(h.biYPelsPerMeter));
    AppendLe32(out, h.biClrUsed);
    AppendLe32(out, h.biClrImportant);
    return out;
}

std::uint32_t DibRowBytes(std::int32_t width, int bitCount) {
    const std::uint64_t bits = static_cast<std::uint64_t>(std::abs(width)) * bitCount;
    return static_cast<std::uint32_t>((bits + 31) / 32 * 4);
}

std::int32_t PelsPerMeter(int dotsPerInch) {
    return static_cast<std::int32_t>(dotsPerInch * 10000LL / 254);
}

MemoryDib::MemoryDib(int width, int height, int bitCount) {
    header.biWidth = width;
    header.biHeight = height;
    header.biBitCount = static_cast<std::uint16_t>(bitCount);
    header.biSizeImage = DibRowBytes(width, bitCount) * static_cast<std::uint32_t>(height);
    bits_.assign(header.biSizeImage, 0);
    if (bitCount == 1) colours = {RgbQuad{0, 0, 0, 0}, RgbQuad{255, 255, 255, 0}};
}

const unsigned char* MemoryDib::Row(int dibRow) { return MutableRow(dibRow); }

unsigned char* MemoryDib::MutableRow(int dibRow) {
    return bits_.data() +
           static_cast<std::size_t>(dibRow) * DibRowBytes(header.biWidth, header.biBitCount);
}

}  // namespace output
