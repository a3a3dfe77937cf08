#include "qimagedib.h"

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

bool isDark(QRgb pixel) {
    return qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114 < 128 * 1000;
}

}  // namespace

ColourDibOfImage::ColourDibOfImage(const QImage& image, int dotsPerInch)
    : image_(image), row_(dibRowBytes(image.width(), 32)) {
    fillHeader(*this, image, 32, dotsPerInch);
}

const unsigned char* ColourDibOfImage::row(int dibRow) {
    const auto* pixels =
        reinterpret_cast<const QRgb*>(image_.constScanLine(image_.height() - 1 - dibRow));
    unsigned char* out = row_.data();
    for (int x = 0; x < image_.width(); ++x, out += 4) {
        const QRgb p = pixels[x];
        out[0] = static_cast<unsigned char>(qBlue(p));
        out[1] = static_cast<unsigned char>(qGreen(p));
        out[2] = static_cast<unsigned char>(qRed(p));
        out[3] = 0;
    }
    return row_.data();
}

MonoDibOfImage::MonoDibOfImage(const QImage& image, int dotsPerInch)
    : image_(image), row_(dibRowBytes(image.width(), 1)) {
    fillHeader(*this, image, 1, dotsPerInch);
    colours = {RgbQuad{0, 0, 0, 0}, RgbQuad{255, 255, 255, 0}};
}

const unsigned char* MonoDibOfImage::row(int dibRow) {
    const auto* pixels =
        reinterpret_cast<const QRgb*>(image_.constScanLine(image_.height() - 1 - dibRow));
    std::fill(row_.begin(), row_.end(), 0);
    for (int x = 0; x < image_.width(); ++x)
        if (!isDark(pixels[x])) row_[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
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
