// Decodes any bytes as a picture's bitmap block (a BMP file without its file header). What
// the decoder accepts must be a whole image of the size it reports.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/render/dib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> block(data, data + size);
    render::DibPixels image;
    std::string why;
    if (!render::decodeDib(block, image, &why)) {
        if (image.width != 0 || image.height != 0 || !image.pixels.empty()) std::abort();
        if (why.empty()) std::abort();  // every refusal says why
        return 0;
    }
    if (image.width <= 0 || image.height <= 0) std::abort();
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) std::abort();
    // Every pixel opaque, except the ones an RLE bitmap skips: those are wholly transparent.
    for (const std::uint32_t pixel : image.pixels)
        if ((pixel >> 24) != 0xFF && pixel != 0) std::abort();
    return 0;
}
