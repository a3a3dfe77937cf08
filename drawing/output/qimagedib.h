#pragma once
// DIB views of a painted image, made without copying it: the image stays the one bitmap in
// memory and each view converts one row at a time into a row buffer of its own.
#include <QImage>
#include <vector>

#include "dibsource.h"

namespace output {

// The 32-bit DIB of an RGB32 image: blue, green, red and a fourth byte of 0 (the toolkit keeps
// 0xFF there).
class ColourDibOfImage : public DibSource {
public:
    ColourDibOfImage(const QImage& image, int dotsPerInch);
    const unsigned char* row(int dibRow) override;

private:
    const QImage& image_;
    std::vector<unsigned char> row_;
};

// The 1-bit DIB of an RGB32 image: dark pixels black (index 0), light ones white (index 1),
// so black drawing on a light background stays black on white; the tones between are
// dithered, so pictures and grey areas keep their share of black.
class MonoDibOfImage : public DibSource {
public:
    MonoDibOfImage(const QImage& image, int dotsPerInch);
    const unsigned char* row(int dibRow) override;

private:
    const QImage& image_;
    std::vector<unsigned char> row_;
};

// The 1-bit bitmap the clipboard gets in black-and-white mode.
QImage monoImage(MonoDibOfImage& dib);

}  // namespace output
