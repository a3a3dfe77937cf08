// Decodes any bytes as a picture's bitmap block (a BMP file without its file header). What
// the decoder accepts must be a whole image of the size it reports.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "drawing/render/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> block(data, data + size);
    render::DibPixels image;
    if (!render::DecodeDib(block, image)) {
        if (image.width != 0 || image.height != 0 || !image.pixels.empty()) std::abort();
        return 0;
    }
    if (image.width <= 0 || image.height <= 0) std::abort();
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) std::abort();
    for (const std::uint32_t pixel : image.pixels)
        if ((pixel >> 24) != 0xFF) std::abort();  // every pixel opaque
    return 0;
}
