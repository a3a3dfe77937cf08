#pragma once
// The colour TIFF writer: a 32-bit bitmap as an uncompressed CMYK TIFF, little-endian, one
// directory of eleven entries, the pixels in one strip from byte 170 on.
#include <array>
#include <cstdio>

#include "dibsource.h"
#include "picturemask.h"
#include "writeresult.h"

namespace output {

struct Cmyk {
    unsigned char c = 0, m = 0, y = 0, k = 0;
    bool operator==(const Cmyk&) const = default;
};

// The ink rules, first match decides. `x` is the pixel's fourth byte.
Cmyk pixelToCmyk(unsigned char b, unsigned char g, unsigned char r, unsigned char x);

constexpr int kCmykHeaderBytes = 170;
// Header and directory with width, height and resolution patched in.
std::array<unsigned char, kCmykHeaderBytes> cmykTiffHeader(std::uint32_t width,
                                                           std::uint32_t height,
                                                           std::uint32_t dotsPerInch);

// Writes `width` x `height` pixels of `dib` (cut to the bitmap's own size) to `file`, top row
// first, stating `dotsPerInch`. Refuses compressed bitmaps and any depth but 32 bits with the
// refusal boxes, writing nothing. `progress` (may be empty) hears of every row. The pixels of
// `pictures` (rows counted from the top) are separated by pictureToCmyk, every other pixel by
// the ink rules; an empty mask leaves the file as the ink rules alone make it.
WriteResult writeCmykTiff(std::FILE* file, int width, int height, DibSource& dib, int dotsPerInch,
                          const RowProgress& progress = {}, const PictureMask& pictures = {});

}  // namespace output
