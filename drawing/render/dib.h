#pragma once
// Decoding a picture's bitmap block (info header, colour table, pixels: a BMP file without
// its file header) into pixels a surface can stretch.
#include <string>
#include <vector>

#include "drawsurface.h"

namespace render {

// What is drawn: uncompressed bitmaps of 1, 4, 8, 16, 24 and 32 bits per pixel (16 bits as
// 5-5-5, 32 bits as 8-8-8), bottom-up or top-down, with the old core header or a newer one;
// 16 and 32 bits with colour masks (bit fields); RLE8 and RLE4, bottom-up, whose skipped
// pixels stay transparent. Every other pixel is opaque; an alpha channel is ignored, as the
// plain copy of a bitmap ignores it.
// False (and `out` untouched) for everything else: JPEG or PNG inside the bitmap, other depths
// and compressions, empty or oversized images, blocks too short for their header. `why` (when
// given) then receives a sentence saying which, for the user.
bool decodeDib(const std::vector<unsigned char>& block, DibPixels& out, std::string* why = nullptr);

}  // namespace render
