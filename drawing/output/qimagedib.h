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

// The 1-bit DIB of an RGB32 image: each pixel black (index 0) when darker than mid grey,
// white (index 1) otherwise, so black drawing on a light background stays black on white.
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
