#include "dibrle.h"

#include <algorithm>

namespace render {

namespace {

// Escape codes after a zero count.
constexpr unsigned kEndOfLine = 0;
constexpr unsigned kEndOfBitmap = 1;
constexpr unsigned kDelta = 2;

class RlePainter {
public:
    RlePainter(const std::vector<std::uint32_t>& palette, DibPixels& image)
        : palette_(palette), image_(image) {}

    bool inside() const { return y_ < image_.height; }
    bool rowFull() const { return x_ >= image_.width; }
    void put(unsigned index) {
        if (rowFull() || !inside()) return;
        const std::size_t row = static_cast<std::size_t>(image_.height - 1 - y_);
        image_.pixels[row * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x_)] =
            index < palette_.size() ? palette_[index] : 0xFF000000u;
        ++x_;
    }
    void newLine() {
        x_ = 0;
        ++y_;
    }
    // x stays at most one past the row, so long runs cannot overflow it.
    void move(unsigned dx, unsigned dy) {
        x_ = std::min(image_.width, x_ + static_cast<int>(dx));
        y_ = std::min(image_.height, y_ + static_cast<int>(dy));
    }

private:
    const std::vector<std::uint32_t>& palette_;
    DibPixels& image_;
    int x_ = 0;
    int y_ = 0;  // counted from the bottom row
};

// The index of pixel `i` of a run or an absolute stretch: whole bytes at 8 bits, the high
// nibble before the low one at 4 bits.
unsigned indexAt(const unsigned char* bytes, unsigned i, int bits) {
    if (bits == 8) return bytes[i];
    const unsigned char byte = bytes[i / 2];
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

}  // namespace

void decodeRle(const unsigned char* data, std::size_t size, int bits,
               const std::vector<std::uint32_t>& palette, DibPixels& image) {
    RlePainter painter(palette, image);
    std::size_t at = 0;
    while (at + 2 <= size && painter.inside()) {
        const unsigned count = data[at];
        const unsigned code = data[at + 1];
        at += 2;
        if (count > 0) {
            // Encoded run: `code` is the index (8 bits) or two alternating indices (4 bits).
            for (unsigned i = 0; i < count && !painter.rowFull(); ++i)
                painter.put(bits == 8 ? code : (i % 2 == 0 ? code >> 4 : code & 0x0F));
            continue;
        }
        if (code == kEndOfLine) {
            painter.newLine();
        } else if (code == kEndOfBitmap) {
            return;
        } else if (code == kDelta) {
            if (at + 2 > size) return;
            painter.move(data[at], data[at + 1]);
            at += 2;
        } else {
            // Absolute stretch of `code` pixels, padded to a whole number of 16-bit words.
            const std::size_t bytes = bits == 8 ? code : (code + 1) / 2;
            const std::size_t available = std::min(bytes, size - at);
            const unsigned pixels = bits == 8
                                        ? static_cast<unsigned>(available)
                                        : std::min(code, static_cast<unsigned>(available) * 2);
            for (unsigned i = 0; i < pixels; ++i) painter.put(indexAt(data + at, i, bits));
            if (available < bytes) return;
            at += bytes + (bytes % 2);
        }
    }
}

}  // namespace render
