/*
 * Writes a DibSource as a BMP: the header is copied with its size fields recomputed, then the file
 * header, information header and colour table go out in one block, followed by each row as the
 * source gives it.
 */
#include "bmpfile.h"

#include <cstdlib>
#include <vector>

#include "littleendian.h"

namespace output {

WriteResult writeBmp(std::FILE* file, DibSource& dib, const RowProgress& progress) {
    BitmapInfoHeader info = dib.header;
    info.biSize = 40;
    // A negative height (top-down rows) still counts as that many rows; the header keeps its sign.
    const int rows = std::abs(info.biHeight);
    const std::uint32_t rowBytes = dibRowBytes(info.biWidth, info.biBitCount);
    info.biSizeImage = rowBytes * static_cast<std::uint32_t>(rows);
    info.biClrUsed = static_cast<std::uint32_t>(dib.colours.size());
    // With 256 colours the pixels start at 14 + 40 + 1024 = 1078.
    const std::uint32_t offset = 14 + 40 + 4 * static_cast<std::uint32_t>(dib.colours.size());
    const std::uint32_t size = offset + info.biSizeImage;

    std::vector<unsigned char> head = {'B', 'M'};
    appendLe32(head, size);
    appendLe32(head, 0);  // two reserved words
    appendLe32(head, offset);
    const std::vector<unsigned char> infoBytes = headerBytes(info);
    head.insert(head.end(), infoBytes.begin(), infoBytes.end());
    for (const RgbQuad& c : dib.colours) head.insert(head.end(), {c.blue, c.green, c.red, 0});
    // A short write returns Failed at once; whatever was already written stays in the file.
    if (std::fwrite(head.data(), 1, head.size(), file) != head.size()) return WriteResult::Failed;

    for (int y = 0; y < rows; ++y) {
        if (std::fwrite(dib.row(y), 1, rowBytes, file) != rowBytes) return WriteResult::Failed;
        if (progress) progress(y + 1, rows);
    }
    return WriteResult::Written;
}

}  // namespace output
