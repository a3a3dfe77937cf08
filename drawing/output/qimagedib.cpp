#include "qimagedib.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace output {

namespace {

void fillHeader(DibSource& dib, const QImage& image, int bitCount, int dotsPerInch) {
    dib.header.biWidth = image.width();
    dib.header.biHeight = image.height();
    dib.header.biBitCount = static_cast<std::uint16_t>(bitCount);
    dib.header.biSizeImage =
        dibRowBytes(image.width(), bitCount) * static_cast<std::uint32_t>(image.height());
    dib.header.biXPelsPerMeter = dib.header.biYPelsPerMeter = pelsPerMeter(dotsPerInch);
}

// Black-and-white: what is darker than kSolidBlack (black text and lines, the red frame, the
// blue arrows) becomes black and what is lighter than kSolidWhite becomes white; the tones
// between (pictures, grey squares) are dithered with a 4 x 4 ordered matrix, so that their
// share of black follows their darkness.
constexpr int kSolidBlack = 64;
constexpr int kSolidWhite = 192;
constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

int luminance1000(QRgb pixel) {
    return qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114;
}

// The threshold runs through the tones between, one step of the matrix each: darker than it
// is black.
int darkBelow1000(int step) {
    return kSolidBlack * 1000 + (kSolidWhite - kSolidBlack) * 1000 * (2 * step + 1) / 32;
}

}  // namespace

ColourDibOfImage::ColourDibOfImage(const QImage& image, int dotsPerInch)
    : image_(image), row_(dibRowBytes(image.width(), 32)) {
    fillHeader(*this, image, 32, dotsPerInch);
}

const unsigned char* ColourDibOfImage::row(int dibRow) {
    const auto* pixels =
        reinterpret_cast<const QRgb*>(image_.constScanLine(image_.height() - 1 - dibRow));
    // Blue, green, red and 0 in that order is the little-endian 0x00RRGGBB: the toolkit's own
    // pixel with its top byte cleared.
    const int width = image_.width();
    unsigned char* out = row_.data();
    for (int x = 0; x < width; ++x, out += 4) {
        const quint32 bgr0 = qToLittleEndian<quint32>(pixels[x] & 0x00FFFFFFu);
        std::memcpy(out, &bgr0, 4);
    }
    return row_.data();
}

MonoDibOfImage::MonoDibOfImage(const QImage& image, int dotsPerInch)
    : image_(image), row_(dibRowBytes(image.width(), 1)) {
    fillHeader(*this, image, 1, dotsPerInch);
    colours = {RgbQuad{0, 0, 0, 0}, RgbQuad{255, 255, 255, 0}};
}

const unsigned char* MonoDibOfImage::row(int dibRow) {
    const int y = image_.height() - 1 - dibRow;
    const auto* pixels = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    int darkBelow[4];
    for (int i = 0; i < 4; ++i) darkBelow[i] = darkBelow1000(kBayer4[y % 4][i]);
    std::fill(row_.begin(), row_.end(), 0);
    // Runs of one colour share their luminance.
    const int width = image_.width();
    QRgb last = 0;
    int luminance = luminance1000(last);
    for (int x = 0; x < width; ++x) {
        if (pixels[x] != last) luminance = luminance1000(last = pixels[x]);
        if (luminance >= darkBelow[x % 4])
            row_[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
    return row_.data();
}

QImage monoImage(MonoDibOfImage& dib) {
    const int height = dib.header.biHeight;
    QImage mono(dib.header.biWidth, height, QImage::Format_Mono);
    if (mono.isNull()) return mono;
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    const std::size_t bytes =
        std::min<std::size_t>(mono.bytesPerLine(), dibRowBytes(dib.header.biWidth, 1));
    for (int y = 0; y < height; ++y) std::memcpy(mono.scanLine(height - 1 - y), dib.row(y), bytes);
    return mono;
}

}  // namespace output
