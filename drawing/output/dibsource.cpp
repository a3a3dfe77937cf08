#include "dibsource.h"

#include <cstdlib>

namespace output {

namespace {

void Put16(std::vector<unsigned char>& out, std::uint32_t value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

std::vector<unsigned char> HeaderBytes(const BitmapInfoHeader& h) {
    std::vector<unsigned char> out;
    out.reserve(40);
    Put32(out, static_cast<std::uint32_t>(h.biSize));
    Put32(out, static_cast<std::uint32_t>(h.biWidth));
    Put32(out, static_cast<std::uint32_t>(h.biHeight));
    Put16(out, h.biPlanes);
    Put16(out, h.biBitCount);
    Put32(out, h.biCompression);
    Put32(out, h.biSizeImage);
    Put32(out, static_cast<std::uint32_t>(h.biXPelsPerMeter));
    Put32(out, static_cast<std::uint32_t>(h.biYPelsPerMeter));
    Put32(out, h.biClrUsed);
    Put32(out, h.biClrImportant);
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
