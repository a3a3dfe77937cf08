#pragma once
// A device-independent bitmap as the image writers read it: the information header, the colour
// table and the rows, bottom-up. Rows are handed out one at a time, so a source may convert
// them on demand (a black-and-white view of a colour bitmap needs only one row of its own).
#include <cstdint>
#include <functional>
#include <vector>

namespace output {

constexpr std::uint32_t kBiRgb = 0;  // uncompressed

struct BitmapInfoHeader {
    std::int32_t biSize = 40;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;  // positive: rows stored bottom-up
    std::uint16_t biPlanes = 1;
    std::uint16_t biBitCount = 32;
    std::uint32_t biCompression = kBiRgb;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

// The 40 bytes of the header as a file holds them (little-endian).
std::vector<unsigned char> headerBytes(const BitmapInfoHeader& header);

// Bytes of one stored row: width x bits per pixel, filled up to a multiple of 4.
std::uint32_t dibRowBytes(std::int32_t width, int bitCount);

// Pixels per metre for a resolution in dots per inch.
std::int32_t pelsPerMeter(int dotsPerInch);

struct RgbQuad {
    unsigned char blue = 0, green = 0, red = 0, reserved = 0;
};

class DibSource {
public:
    virtual ~DibSource() = default;
    BitmapInfoHeader header;
    std::vector<RgbQuad> colours;  // 2 entries for 1 bit, 16 for 4 bits, none for 32
    // Row `dibRow` (0 = the bottom row), dibRowBytes long; valid until the next call.
    virtual const unsigned char* row(int dibRow) = 0;
};

// A DIB held whole in memory: tests and small images.
class MemoryDib : public DibSource {
public:
    // Bottom-up rows of dibRowBytes each; biSizeImage is set to their total.
    MemoryDib(int width, int height, int bitCount);
    const unsigned char* row(int dibRow) override;
    unsigned char* mutableRow(int dibRow);

private:
    std::vector<unsigned char> bits_;
};

// Told after each row a writer has written: rows done out of rows in all.
using RowProgress = std::function<void(int done, int total)>;

}  // namespace output
