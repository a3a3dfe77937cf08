#pragma once
// The run-length encodings of 8- and 4-bit bitmaps (RLE8, RLE4).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "drawsurface.h"

namespace render {

// Decodes the encoded pixels `data` of a bottom-up bitmap of `bits` 8 or 4 into `image`,
// which is already sized and filled with what skipped pixels show. Pixels past the end of a
// row are dropped; data that ends early or moves past the last row ends the decoding, which
// keeps what was decoded so far. Indices past the palette are black.
void decodeRle(const unsigned char* data, std::size_t size, int bits,
               const std::vector<std::uint32_t>& palette, DibPixels& image);

}  // namespace render
