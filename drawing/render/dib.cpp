/*
 * Turns a bitmap block into top-row-first 0xAARRGGBB pixels. decodeDib reads the header with
 * readBitmapHeader, lets drawable refuse what cannot be handled, and builds the colour table with
 * paletteOf. RLE8 and RLE4 pixels go to decodeRle over a zero-filled image; every other accepted
 * bitmap is read row by row by decodeRows, whose 16- and 32-bit pixels pass through the Channel
 * masks from masksOf. Every refusal goes through refuse, which writes the reason into `why`.
 */
#include "dib.h"

#include <bit>
#include <cstdint>
#include <cstdio>

#include "dibrle.h"
#include "drawing/document/bitmapblock.h"
#include "drawing/document/tegning.h"

namespace render {

namespace {

// Caps what a damaged header can make us allocate.
constexpr std::int64_t kMaxPixels = std::int64_t{1} << 26;

// The info header's compression codes.
constexpr int kBiRgb = 0;
constexpr int kBiRle8 = 1;
constexpr int kBiRle4 = 2;
constexpr int kBiBitFields = 3;
constexpr int kBiJpeg = 4;
constexpr int kBiPng = 5;

// The three colour masks of a bit-field bitmap sit at these offsets of the block: right after
// a 40-byte header, inside the newer, longer ones.
constexpr std::size_t kMaskOffset = 40;
// The three 4-byte masks that start at offset 40 end at 40 + 12 = 52.
constexpr std::size_t kMasksEnd = 52;

// Alpha is always 0xFF, so each decoded pixel is opaque; argb(0x12, 0x34, 0x56) is 0xFF123456.
std::uint32_t argb(unsigned red, unsigned green, unsigned blue) {
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

// One colour channel of a 16- or 32-bit pixel, widened to 8 bits by repeating its bits (so
// the channel's largest value becomes 255).
class Channel {
public:
    // shift_ is the mask's lowest set bit and bits_ the width of the mask once shifted down:
    // 0x03E0 gives shift 5 and 5 bits. A zero mask gives 0 bits, and the channel then reads 0.
    explicit Channel(std::uint32_t mask)
        : mask_(mask),
          shift_(mask ? std::countr_zero(mask) : 0),
          bits_(mask ? static_cast<int>(std::bit_width(mask >> shift_)) : 0) {}

    unsigned operator()(std::uint32_t pixel) const {
        if (bits_ == 0) return 0;
        const std::uint32_t value = (pixel & mask_) >> shift_;
        // Channels of 8 bits or more keep their top 8 bits: a 10-bit value of 1023 becomes 1023 >>
        // 2 = 255.
        if (bits_ >= 8) return static_cast<unsigned>(value >> (bits_ - 8)) & 0xFF;
        std::uint32_t widened = 0;
        int filled = 0;
        // Narrower channels are repeated until at least 8 bits are filled, then cut to 8: a 5-bit
        // 16 becomes 528 in 10 bits, and 528 >> 2 = 132; a 5-bit 31 gives 255.
        while (filled < 8) {
            widened = widened << bits_ | value;
            filled += bits_;
        }
        return static_cast<unsigned>(widened >> (filled - 8)) & 0xFF;
    }

private:
    std::uint32_t mask_;
    int shift_;
    int bits_;
};

struct Masks {
    Channel red, green, blue;
};

// Formats into a 160-byte buffer, which snprintf cuts short when the text is longer, and always
// returns false so that callers can return its result.
bool refuse(std::string* why, const char* format, int a = 0, int b = 0) {
    if (why) {
        char text[160];
        std::snprintf(text, sizeof text, format, a, b);
        *why = text;
    }
    return false;
}

// Why a block whose header reads is still not drawn; nothing when it is drawn.
bool drawable(const document::BitmapInfo& info, std::size_t blockSize, std::string* why) {
    const int bits = info.bitCount;
    switch (info.compression) {
        case kBiRgb:
            if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
                return refuse(why, "Bitmaps of %d bits per pixel cannot be drawn", bits);
            break;
        case kBiRle8:
        case kBiRle4:
            if (bits != (info.compression == kBiRle8 ? 8 : 4))
                return refuse(why, "The bitmap's compression %d does not fit its %d bits per pixel",
                              info.compression, bits);
            // A negative height marks a top-down bitmap; the RLE path only handles bottom-up ones.
            if (info.height < 0) return refuse(why, "A compressed bitmap cannot be top-down");
            break;
        case kBiBitFields:
            if (bits != 16 && bits != 32)
                return refuse(why, "The bitmap's compression %d does not fit its %d bits per pixel",
                              info.compression, bits);
            // The masks are read from bytes 40 to 52. A 40-byte header is followed by them, and a
            // longer header must reach at least 52 bytes to hold them. The block must also be that
            // long, so that the reads in masksOf stay inside it.
            if ((info.headerSize != 40 && info.headerSize < static_cast<int>(kMasksEnd)) ||
                blockSize < kMasksEnd)
                return refuse(why, "The bitmap's colour masks are missing");
            break;
        case kBiJpeg:
            return refuse(why, "The bitmap holds a JPEG image, which cannot be drawn");
        case kBiPng:
            return refuse(why, "The bitmap holds a PNG image, which cannot be drawn");
        default:
            return refuse(why, "The bitmap's compression %d cannot be drawn", info.compression);
    }
    const int height = info.height < 0 ? -info.height : info.height;
    // The product is taken in 64 bits so it cannot overflow int; 8192 x 8192 is exactly the limit
    // and passes, while 8193 x 8192 is refused.
    if (std::int64_t{info.width} * height > kMaxPixels)
        return refuse(why, "The bitmap is too large to be drawn (%d x %d pixels)", info.width,
                      height);
    return true;
}

std::vector<std::uint32_t> paletteOf(const std::vector<unsigned char>& block,
                                     const document::BitmapInfo& info) {
    std::vector<std::uint32_t> palette;
    // Depths above 8 bits carry their colours in the pixels, so they get an empty table.
    if (info.bitCount > 8) return palette;
    const auto colourCount = static_cast<std::uint32_t>(info.colourCount);
    const auto entrySize = static_cast<std::size_t>(info.colourEntrySize);
    // At most 256 entries, each stored blue, green, red at headerSize + i * colourEntrySize. The
    // table stops at the first entry that would run past the block, and indices beyond it draw
    // black.
    for (std::uint32_t i = 0; i < colourCount && i < 256; ++i) {
        const std::size_t at =
            static_cast<std::size_t>(info.headerSize) + std::size_t{i} * entrySize;
        if (at + 3 > block.size()) break;
        palette.push_back(argb(block[at + 2], block[at + 1], block[at]));
    }
    return palette;
}

Masks masksOf(const std::vector<unsigned char>& block, const document::BitmapInfo& info) {
    if (info.compression == kBiBitFields)
        return {Channel(document::blockU32(block, kMaskOffset)),
                Channel(document::blockU32(block, kMaskOffset + 4)),
                Channel(document::blockU32(block, kMaskOffset + 8))};
    // Without masks, 16 bits are read as 5-5-5 and 32 bits as 8-8-8, with the top byte dropped.
    if (info.bitCount == 16) return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
    return {Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF)};
}

// Uncompressed rows; readBitmapHeader has checked that every row lies inside the block.
void decodeRows(const std::vector<unsigned char>& block, const document::BitmapInfo& info,
                const std::vector<std::uint32_t>& palette, DibPixels& image) {
    const int bits = info.bitCount;
    const int width = image.width;
    const int height = image.height;
    const bool topDown = info.height < 0;
    // Rows are padded to whole 32-bit words. For example, 3 pixels at 24 bits take 72 bits, and
    // (72 + 31) / 32 = 3 words, so 12 bytes, of which 3 are padding.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const Masks masks = masksOf(block, info);
    auto paletteColour = [&](unsigned index) {
        return index < palette.size() ? palette[index] : argb(0, 0, 0);
    };
    auto masked = [&](std::uint32_t v) {
        return argb(masks.red(v), masks.green(v), masks.blue(v));
    };
    for (int row = 0; row < height; ++row) {
        const unsigned char* src = block.data() + info.pixelOffset + stride * row;
        // A bottom-up bitmap stores its lowest row first, so file row 0 lands in the image's last
        // row.
        const int targetRow = topDown ? row : height - 1 - row;
        std::uint32_t* dst = image.pixels.data() + static_cast<std::size_t>(targetRow) * width;
        for (int x = 0; x < width; ++x) {
            switch (bits) {
                case 1:
                    // The leftmost pixel is a byte's highest bit: x = 9 reads byte 1, shifted by
                    // 6.
                    dst[x] = paletteColour((src[x / 8] >> (7 - x % 8)) & 1);
                    break;
                case 4:
                    dst[x] = paletteColour((src[x / 2] >> (x % 2 ? 0 : 4)) & 0xF);
                    break;
                case 8:
                    dst[x] = paletteColour(src[x]);
                    break;
                case 16:
                    dst[x] = masked(static_cast<std::uint32_t>(src[2 * x] | src[2 * x + 1] << 8));
                    break;
                case 24:
                    dst[x] = argb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                    break;
                case 32:
                    dst[x] = masked(static_cast<std::uint32_t>(src[4 * x]) |
                                    static_cast<std::uint32_t>(src[4 * x + 1]) << 8 |
                                    static_cast<std::uint32_t>(src[4 * x + 2]) << 16 |
                                    static_cast<std::uint32_t>(src[4 * x + 3]) << 24);
                    break;
            }
        }
    }
}

}  // namespace

bool decodeDib(const std::vector<unsigned char>& block, DibPixels& out, std::string* why) {
    document::BitmapInfo info;
    if (!document::readBitmapHeader(block, info))
        return refuse(why,
                      "The bitmap is damaged: its header is unreadable or its pixels are cut "
                      "short");
    if (!drawable(info, block.size(), why)) return false;
    DibPixels image;
    image.width = info.width;
    image.height = info.height < 0 ? -info.height : info.height;
    const std::vector<std::uint32_t> palette = paletteOf(block, info);
    if (info.compression == kBiRle8 || info.compression == kBiRle4) {
        // Pixels the encoding skips let the grid below show through.
        image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0u);
        // The decoder is given only the bytes from pixelOffset to the end of the block.
        decodeRle(block.data() + info.pixelOffset, block.size() - info.pixelOffset, info.bitCount,
                  palette, image);
    } else {
        image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
        decodeRows(block, info, palette, image);
    }
    // `out` changes only here, so a refusal above leaves it as it was.
    out = std::move(image);
    return true;
}

}  // namespace render
